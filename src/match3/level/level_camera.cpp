#include "match3/level/level_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace lunora::match3 {
namespace {

constexpr float kUsualSize = 4.3333335f;

/// A phone that needs more room, known by its height in hundredths of its width.
struct TallScreen {
  long shape;
  float cameraSize;
};
constexpr TallScreen kTallScreens[] = {{206, 5.0666666f}, {217, 5.4f}};

}  // namespace

float LevelCameraSize() {
  const long shape = std::lrint(100 / Screen::Aspect());
  const auto tall = std::ranges::find(kTallScreens, shape, &TallScreen::shape);
  return tall == std::end(kTallScreens) ? kUsualSize : tall->cameraSize;
}

void ResetLevelCamera() {
  Camera& camera = *Camera::Main();
  camera.size = LevelCameraSize();
  camera.Object().position = {};
}

}  // namespace lunora::match3
