#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace lunora::inline engine {

/// Draws a sprite in the world, at its own size with its pivot on the object.
class SpriteRenderer : public Graphic {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(SpritePtr shown, std::optional<Sorting> sortedAt = {})
      : sprite(std::move(shown)) {
    sorting = sortedAt;
  }

  SpritePtr sprite;
  bool flipX = false;
  bool flipY = false;

  /// The upright rectangle that it covers in the world.
  Rect WorldBounds() const;

 private:
  void Draw(Painter& painter) const override;
  Affine Flip() const;
};

}  // namespace lunora::inline engine
