#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace lunora::tutorial {

/// Fog all over its object, but for a soft round hole that stays on a target.
class Spotlight : public Graphic {
 public:
  /// Opaque at its edges and clear in the middle.
  SpritePtr hole;
  Ref<GameObject> target;
  float holeScale = 1;

 private:
  void Draw(Painter& painter) const override;
};

}  // namespace lunora::tutorial
