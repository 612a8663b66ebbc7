#include "home/camera/chapter_scenery.h"

namespace lunora::home {
namespace {

/// How much larger than the framed view the picture is, so that a small pan need not move it.
constexpr float kOverscan = 1.1f;

}  // namespace

void ChapterScenery::LateUpdate() {
  if (!picture_->sprite) return;
  const Rect view = camera_->targetCamera->View();
  const Rect framed = camera_->FramedView();
  const Vec2 pictureSize = picture_->sprite->Bounds().Size();
  const Vec2 needed = glm::max(framed.Size() * kOverscan, view.Size()) / pictureSize;
  Object().scale = Vec2(std::max(needed.x, needed.y));

  const Vec2 slack = glm::abs(pictureSize * Object().scale - view.Size()) / 2.0f;
  Object().position = glm::clamp(framed.Centre(), view.Centre() - slack, view.Centre() + slack);
}

}  // namespace lunora::home
