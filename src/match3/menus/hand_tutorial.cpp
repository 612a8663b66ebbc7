#include "match3/menus/hand_tutorial.h"

#include "engine/core/time.h"
#include "match3/board/item.h"
#include "match3/turn/ai.h"

namespace lunora::match3 {
namespace {

constexpr float kSpeed = 1;

}  // namespace

Routine HandTutorial::AnimateHand() {
  const Ref<AI> hints = AI::Instance();
  // A booster can take the hinted piece away; the next search finds another.
  while (!hints->tipItem) co_await FixedStep();

  const Vec2 start = hints->tipItem->WorldPosition() + kWrist;
  const Vec2 end = start + hints->vDirection;
  const double began = Time::Now();
  for (float fraction = 0; fraction < 1;) {
    fraction = static_cast<float>(Time::Now() - began) * kSpeed / glm::distance(start, end);
    Object().SetWorldPosition(Lerp(start, end, fraction));
    co_await FixedStep();
  }
  PrepareAnimateHand();
}

}  // namespace lunora::match3
