#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/rect.h"

namespace lunora::inline engine {

struct Texture;

using Polygon = std::vector<Vec2>;

/// A named picture within a texture.
struct Sprite {
  /// The last part of its resource path.
  std::string name;
  std::shared_ptr<const Texture> texture;
  /// Its texture coordinates: `min` at the picture's lower left, `max` at its upper right.
  Rect uv;
  Vec2 pixelSize{0};
  /// The point that stands on the object, as fractions from the lower left.
  Vec2 pivot{0.5f};
  float pixelsPerUnit = 100;
  /// The nine-slice borders, in pixels.
  Insets slice;
  /// Its traced outline in world units from the pivot; empty if it was not traced.
  std::vector<Polygon> outline;

  /// What it covers in world units from the pivot.
  Rect Bounds() const {
    const Vec2 size = pixelSize / pixelsPerUnit;
    return {-pivot * size, (1.f - pivot) * size};
  }
  bool IsSliced() const { return slice.Total() != Vec2(0); }
};

/// Null stands for no picture, and draws nothing.
using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace lunora::inline engine
