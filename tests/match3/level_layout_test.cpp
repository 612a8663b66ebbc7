/*
 * Checks the arithmetic that places a level's screen: backdrop, star markers, camera size, and the
 * goals and boosters around the board. The layout tests give `LayOutLevel` a canvas, a board in
 * world units and a camera size, then use the camera it returns to convert the board back to
 * canvas units. Canvas coordinates start at the centre with y upwards, so the edges lie at plus
 * and minus half the canvas.
 */
#include <gtest/gtest.h>

#include "match3/hud/level_layout.h"
#include "match3/hud/level_pictures.h"
#include "match3/hud/progress_bar_script.h"
#include "match3/scene/aspect_camera.h"

namespace lunora::match3 {
namespace {

// Bands of 20 count from level 1: 20 still has picture 0 and 21 has the next. Level 0 must not
// fall below the first picture, nor 999 run past the last of the three.
TEST(LevelLayout, ABackdropServesItsBandAndTheLastStaysOn) {
  for (const auto& [level, picture] :
       {std::pair{0, 0}, {1, 0}, {20, 0}, {21, 1}, {40, 1}, {41, 2}, {999, 2}}) {
    EXPECT_EQ(BackgroundIndex(level, 20, 3), picture) << level;
  }
}

TEST(LevelLayout, StarMarkersGoByWholePercentAndNeedNoFullScore) {
  // 100 of 300 is 33 whole percent, or 66 of the bar's 200, less half its width: -34, where an
  // exact third would give -33.3.
  EXPECT_FLOAT_EQ(StarMarkerX(100, 300, 200), -34);
  EXPECT_FLOAT_EQ(StarMarkerX(100, 0, 200), -100);
}

TEST(LevelLayout, TheCameraFitsTheTighterSide) {
  EXPECT_NEAR(FittedCameraSize({8, 8}, {1080, 2340}), 6.78, 0.01);
  EXPECT_NEAR(FittedCameraSize({8, 8}, {1920, 1080}), 5.67, 0.01);
}

TEST(LevelLayout, ColumnsThatFitBesideTheBoardStayThereAndOthersBecomeRowsAroundIt) {
  // Nine by nine, raised a little to make room for the exit arrows below.
  const Rect board{{-3.92f, -3.73f}, {3.78f, 4.22f}};
  constexpr float kUsualView = 4.3333335f;
  struct Case {
    Vec2 canvas;
    bool stacked;
    float scale;
  };
  for (const auto& [canvas, stacked, scale] :
       {Case{{1920, 1080}, false, 1}, Case{{2520 / 1.08f, 1080}, false, 1},
        Case{{1920, 1440}, false, 0.84f}, Case{{1920, 1536}, false, 0.72f},
        Case{{1920, 1920}, true, 1}, Case{{1920, 2432}, true, 1}, Case{{1920, 3200}, true, 1.5f},
        Case{{1920, 4160}, true, 1.5f}}) {
    const LevelLayout layout = LayOutLevel(canvas, board, kUsualView);
    const std::string shape = testing::PrintToString(canvas.y);
    EXPECT_EQ(layout.stacked, stacked) << shape;
    EXPECT_NEAR(layout.scale, scale, 0.01) << shape;

    // The board, in canvas units, is whole and clear of the rows or columns.
    const float units = canvas.y / 2 / layout.cameraSize;
    // The camera size is half the visible height, so 1080 / 2 / 4.33 makes about 125 canvas units
    // per world unit, and a board 7.7 wide covers some 960 of 1920.
    const Rect drawn{(board.min - layout.camera) * units, (board.max - layout.camera) * units};
    EXPECT_EQ(drawn.Intersection(Rect::Around(Vec2(0), canvas)), drawn) << shape;
    if (stacked) {
      EXPECT_GE(layout.goals.y - layout.scale * kGoalRowHeight / 2, drawn.max.y) << shape;
      EXPECT_LE(layout.goals.y + layout.scale * kGoalRowHeight / 2, canvas.y / 2) << shape;
      EXPECT_LE(layout.boosters.y + layout.scale * kBoosterRowHeight / 2, drawn.min.y) << shape;
      EXPECT_GE(layout.boosters.y - layout.scale * kBoosterRowHeight / 2, -canvas.y / 2) << shape;
    } else {
      // Columns leave the camera as it was given and shrink instead, to 0.84 at 1920 x 1440.
      EXPECT_FLOAT_EQ(layout.cameraSize, kUsualView) << shape;
      EXPECT_LE(layout.goals.x + layout.scale * kColumnWidth / 2, drawn.min.x) << shape;
      EXPECT_GE(layout.goals.x - layout.scale * kColumnWidth / 2, -canvas.x / 2) << shape;
      EXPECT_EQ(layout.boosters.x, -layout.goals.x) << shape;
    }
  }
}

TEST(LevelLayout, TheLargestBoardShowsWholeOnAnyShape) {
  // At 16.5 a side the board is larger than the 15.2 passed to the camera fit, so the edges are
  // what this puts at risk.
  const Rect board = Rect::Around(Vec2(0), Vec2(20 * 0.8f + 0.5f));
  for (const Vec2 canvas :
       {Vec2(1920, 1080), Vec2(2520 / 1.08f, 1080), Vec2(1920, 1920), Vec2(1920, 4160)}) {
    const LevelLayout layout = LayOutLevel(canvas, board, FittedCameraSize({15.2f, 15.2f}, canvas));
    const float units = canvas.y / 2 / layout.cameraSize;
    const Rect drawn{(board.min - layout.camera) * units, (board.max - layout.camera) * units};
    EXPECT_EQ(drawn.Intersection(Rect::Around(Vec2(0), canvas)), drawn)
        << canvas.x << "x" << canvas.y;
  }
}

}  // namespace
}  // namespace lunora::match3
