#pragma once

#include "engine/render/graphic.h"
#include "engine/render/inherited.h"
#include "engine/render/sprite.h"

namespace lunora::inline engine {

class QuadQueue;

/// What a `Graphic` draws with. All coordinates are its object's own.
class Painter {
 public:
  Painter(QuadQueue& queue, const Inherited& inherited, float screenHeight)
      : queue_(queue), inherited_(inherited), screenHeight_(screenHeight) {}

  /// The object's rectangle.
  const Rect& Area() const { return inherited_.rect; }
  const Affine& ToScreen() const { return inherited_.toScreen; }

  /// Stretches `sprite` over `rect`, after moving that by `local`.
  void Paint(const Graphic& style, const Sprite& sprite, const Rect& rect, const Affine& local = {},
             Color tint = Color(1));

  /// Fills `rect` with `sprite`, whose borders keep their size of `borderScale` a pixel.
  void PaintSliced(const Graphic& style, const Sprite& sprite, const Rect& rect, float borderScale);

  /// Draws the part `uv` of `texture`, or plain colour when that is null.
  void PaintQuad(const Graphic& style, const Texture* texture, const Rect& uv, const Rect& rect,
                 Color color, const Affine& local = {});

 private:
  QuadQueue& queue_;
  const Inherited& inherited_;
  float screenHeight_;
};

}  // namespace lunora::inline engine
