#include <gtest/gtest.h>

#include "match3/hud/level_pictures.h"
#include "match3/hud/progress_bar_script.h"
#include "match3/scene/aspect_camera.h"

namespace lunora::match3 {
namespace {

TEST(LevelLayout, ABackdropServesItsBandAndTheLastStaysOn) {
  for (const auto& [level, picture] :
       {std::pair{0, 0}, {1, 0}, {20, 0}, {21, 1}, {40, 1}, {41, 2}, {999, 2}}) {
    EXPECT_EQ(BackgroundIndex(level, 20, 3), picture) << level;
  }
}

TEST(LevelLayout, StarMarkersGoByWholePercentAndNeedNoFullScore) {
  EXPECT_FLOAT_EQ(StarMarkerX(100, 300, 200), -34);
  EXPECT_FLOAT_EQ(StarMarkerX(100, 0, 200), -100);
}

TEST(LevelLayout, TheCameraFitsTheTighterSide) {
  EXPECT_NEAR(FittedCameraSize({8, 8}, {1080, 2340}), 6.78, 0.01);
  EXPECT_NEAR(FittedCameraSize({8, 8}, {1920, 1080}), 5.67, 0.01);
}

}  // namespace
}  // namespace lunora::match3
