#pragma once

#include "engine/render/sprite_renderer.h"
#include "home/camera/camera_controller.h"

namespace lunora::home {

/// Keeps its object's landscape picture covering the view at any zoom and window shape, and slides
/// it a little against the camera so that it seems far away.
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
