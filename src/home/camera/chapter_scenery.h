#pragma once

#include "engine/render/sprite_renderer.h"
#include "home/camera/camera_controller.h"

namespace lunora::home {

/// Stands its object's landscape picture around the room. The picture keeps still, so that the
/// house and the path stay on its ground, and only grows or slides when the view would leave it.
class ChapterScenery : public Component {
 public:
  ChapterScenery(SpriteRenderer& picture, CameraController& camera)
      : picture_(picture), camera_(camera) {}

 private:
  void LateUpdate() override;

  Ref<SpriteRenderer> picture_;
  Ref<CameraController> camera_;
};

}  // namespace lunora::home
