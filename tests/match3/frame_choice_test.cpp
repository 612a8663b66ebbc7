/*
 * Checks the border sprite chosen for each of a cell's four corners against the neighbours that
 * are real. Facing applies the chosen turn and mirroring to a point of the sprite, so the tests
 * can ask which neighbour it ends up beside without fixing the angle itself.
 */
#include "match3/border/frame_choice.h"

#include <gtest/gtest.h>

#include <vector>

namespace lunora::match3 {
namespace {

/// The neighbour that the point `drawn` of the unturned sprite faces once `look` is applied.
Offset Facing(const CornerLook& look, Offset drawn) {
  // Offsets count y downwards and angles upwards, hence the sign change here and back below.
  // Mirroring flips y once more, which cancels it: unturned, {0, 1} stays {0, 1}, but mirrored it
  // becomes {0, -1}.
  const Vec2 upright(drawn.x, look.mirrored ? drawn.y : -drawn.y);
  // Rounding brings a diagonal's 0.707 back to a whole step of 1.
  const Vec2 turned = glm::round(Direction(AngleOf(upright) + look.degrees));
  return {turned.x, -turned.y};
}

TEST(FrameChoice, EveryCornerHugsTheRealCellsBesideIt) {
  constexpr Offset kBottom{0, 1};
  constexpr Offset kLowerLeft{-1, 1};
  constexpr Offset kLowerRight{1, 1};
  for (const Offset corner : {Offset{1, 1}, Offset{-1, 1}, Offset{1, -1}, Offset{-1, -1}}) {
    SCOPED_TRACE(testing::Message() << corner.x << ", " << corner.y);
    const auto choose = [corner](std::vector<Offset> real) { return ChooseCorner(corner, real); };
    const Offset beside{corner.x, 0};
    const Offset across{0, corner.y};

    EXPECT_EQ(choose({-corner, -beside}).sprite, "");
    EXPECT_EQ(choose({corner}).sprite, CellType::CORNER);
    EXPECT_EQ(Facing(choose({corner}), kLowerRight), corner);
    EXPECT_EQ(choose({beside, across}).sprite, CellType::INNER);
    EXPECT_EQ(choose({beside, across, corner}).sprite, CellType::INNER);

    for (const Offset side : {beside, across}) {
      const CornerLook passing = choose({side, corner});
      EXPECT_EQ(passing.sprite, CellType::SIDE);
      EXPECT_EQ(Facing(passing, kBottom), side);

      const CornerLook ending = choose({side});
      EXPECT_EQ(ending.sprite, CellType::CORNER_SIDE);
      EXPECT_EQ(Facing(ending, kBottom), side);
      // The bottom alone would fit a mirrored and an unmirrored sprite alike, so a second point is
      // needed to settle which way the end points.
      EXPECT_EQ(Facing(ending, kLowerLeft), corner);
    }
  }
}

}  // namespace
}  // namespace lunora::match3
