#include "engine/resources/resources.h"
#include "journeys/endurance/endurance.h"
#include "match3/level/level_source.h"

namespace lunora::playtest {
namespace {

using Monkeys = Endurance<Journey>;

constexpr int kRomps = 4;
constexpr int kGesturesPerRomp = 250;
constexpr glm::ivec2 kScreens[] = {{1280, 720}, {1024, 768}, {1680, 720}};

TEST_P(Monkeys, BreakNothingAndAlwaysGetHome) {
  options.size = kScreens[mutator.Below(std::size(kScreens))];
  const bool isNewPlayer = GetParam() % 4 == 0;
  options.skipTutorial = !isNewPlayer;
  if (!isNewPlayer) {
    GoHome();
    Enrich();
    SetRecordField("level", 1 + static_cast<int>(mutator.Below(match3::CountLevels())));
  }

  Monkey monkey(Player(), GetParam());
  for (int romp = 0; romp < kRomps; ++romp) {
    monkey.Romp(kGesturesPerRomp);
    if (mutator.Below(3) == 0) {
      // Wherever it has got to, which the next start must cope with.
      ASSERT_EQ(State("/errors"), 0);
      ASSERT_THAT(Resources::Missing(), testing::IsEmpty());
      Run(mutator.Below(2) == 0 ? "kill\nlaunch" : "quit\nlaunch");
    }
    ASSERT_TRUE(IsUnharmed(monkey)) << "after romp " << romp;
  }
  RecordProperty("taps", Json(monkey.Taps()).dump());
}

LUNORA_FOR_EACH_SEED(Monkeys);

}  // namespace
}  // namespace lunora::playtest
