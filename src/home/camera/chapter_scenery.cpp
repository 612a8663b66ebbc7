#include "home/camera/chapter_scenery.h"

namespace lunora::home {
namespace {

/// How much larger than the view the picture is, so that it has room to slide.
constexpr float kOverscan = 1.1F;

}  // namespace

void ChapterScenery::LateUpdate() {
  if (!picture_->sprite) return;
  const Rect view = camera_->targetCamera->View();
  const Vec2 pictureSize = picture_->sprite->Bounds().Size();
  const Vec2 needed = view.Size() / pictureSize;
  Object().scale = Vec2(std::max(needed.x, needed.y) * kOverscan);

  const Rect panBox{camera_->minPosition, camera_->maxPosition};
  const Vec2 reach = glm::max(panBox.Size(), Vec2(1));
  const Vec2 pan = glm::clamp((view.Centre() - panBox.Centre()) / reach, -0.5F, 0.5F);
  Object().position = view.Centre() - pan * view.Size() * (kOverscan - 1);
}

}  // namespace lunora::home
