#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace lunora::inline engine {

/// Draws a sprite in its object's rectangle. It stops no touches: a `PointerTarget` does.
class Image : public Graphic {
 public:
  enum class Fit {
    /// A nine-slice sprite is sliced to fill the rectangle; any other is as large as fits in it.
    Auto,
    Stretch,
    /// Keeps its shape and fills the rectangle, sticking out where it must.
    Cover,
    /// Fills the rectangle with `color`, and needs no sprite.
    Solid,
  };

  Image() = default;
  explicit Image(SpritePtr shown, Fit fitted = Fit::Auto) : sprite(std::move(shown)), fit(fitted) {}

  SpritePtr sprite;
  Fit fit = Fit::Auto;
  /// The size of a nine-slice's borders. They shrink further when the rectangle is too small.
  float borderScale = 1;

 private:
  void Draw(Painter& painter) const override;
};

}  // namespace lunora::inline engine
