#include "tutorial/overlay/callout_spot.h"

#include <gmock/gmock.h>

namespace lunora::tutorial {
namespace {

TEST(CalloutSpot, WhereTheArrowCannotReachIsAsNearAsItCanStand) {
  const CalloutShape shape{{400, 100}, {{-190, -40}, {-150, 40}}};
  const Rect area = Rect::Around(Vec2(0), {1000, 600});
  const CalloutSpot spot =
      FindCalloutSpot({&shape, 1}, Rect::Around({2000, 10}, {10, 10}), {}, area);
  // Level with the target, and as far right as the arrow beside the plate keeps within the area.
  EXPECT_EQ(spot.centre, Vec2(140, 10));
}

}  // namespace
}  // namespace lunora::tutorial
