#include "match3/level/level_camera.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace lunora::match3 {

void ResetLevelCamera() {
  Camera& camera = *Camera::Main();
  // The two tall phones need more room; they go by their height in hundredths of their width.
  const long shape = std::lrint(100 / Screen::Aspect());
  camera.size = shape == 206 ? 5.0666666f : shape == 217 ? 5.4f : 4.3333335f;
  camera.Object().position = {};
}

}  // namespace lunora::match3
