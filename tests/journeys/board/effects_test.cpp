/*
 * Checks the effects of the board on a level whose pieces do not matter: that finished effects are
 * used again, how long a laser takes, and how high a win trail bends.
 */
#include "engine/core/time.h"
#include "journeys/board/board_journey.h"
#include "match3/effects/curve.h"
#include "match3/effects/effect_manager.h"

namespace lunora::playtest {
namespace {

using namespace match3;
using Effects = BoardJourney;

TEST_F(Effects, EachOneInUseHasItsTemplateAndIsUsedAgain) {
  StartLevel(kAnyBoard);
  EffectManager& effects = *EffectManager::Instance();
  // The walk goes by enum value, so an effect placed after `VFX_Game_Shuffle_Item` would not be
  // covered.
  for (int value = 0; value <= static_cast<int>(Effect::VFX_Game_Shuffle_Item); ++value) {
    const auto effect = static_cast<Effect>(value);
    if (effect == Effect::CircleExpl || effect == Effect::Firework ||
        effect == Effect::VFX_Game_Item_Explode) {
      continue;
    }
    const Ref first = effects.EnableEffect(effect, {1, 2}, true, 1.2f);
    ASSERT_TRUE(first) << EffectPath(effect);
    // This outlasts the 1.2 seconds given above, so the effect is free to be handed out again.
    Player().Wait(1.3);
    EXPECT_FALSE(first->IsActive()) << EffectPath(effect);
    EXPECT_EQ(first.Get(), effects.EnableEffect(effect, {3, 4})) << EffectPath(effect);
    EXPECT_EQ(first->WorldPosition(), Vec2(3, 4)) << EffectPath(effect);
  }
}

TEST_F(Effects, ALaserTakesHalfASecondAndThenATenthForEachUnit) {
  StartLevel(kAnyBoard);
  const double fired = Time::Now();
  double arrived = 0;
  EffectManager::Instance()->EnableRainbowEffect({0, 0}, {3, 4}, [&] { arrived = Time::Now(); });
  Player().Wait(2);
  // From (0, 0) to (3, 4) is 5 units: 0.5 + 5 * 0.1 = 1 second.
  EXPECT_NEAR(arrived - fired, 1, 0.05);
}

TEST_F(Effects, AWinTrailArrivesAndBendsByItsOwnLengthAlone) {
  StartLevel(kAnyBoard);
  const auto heightOfFlight = [this](float length) {
    GameObject& trail = *EffectManager::Instance()->EnableEffect(Effect::VFX_Game_Win_Trail, {});
    bool arrived = false;
    trail.Get<Curve>()->Init({0, 0}, {length, 0}, [&] { arrived = true; });
    float height = 0;
    EXPECT_TRUE(Player().RunUntil([&] {
      height = std::max(height, trail.position.y);
      return arrived;
    }));
    EXPECT_NEAR(glm::distance(trail.position, Vec2(length, 0)), 0, 0.001);
    // Once given back, the trail can serve the next flight, where a bend left over from this one
    // would show as a wrong height.
    EffectManager::Instance()->DisableEffect(&trail);
    return height;
  };
  const float shortFlight = heightOfFlight(4);
  EXPECT_NEAR(heightOfFlight(6), shortFlight * 2.5f, 0.02);
}

}  // namespace
}  // namespace lunora::playtest
