#pragma once

#include "engine/math/vec.h"

namespace lunora::inline engine {

/// An upright rectangle between two corners.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  /// The point at `fraction` of the way from `min` to `max` on each axis.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  Rect Intersection(const Rect& other) const {
    const Vec2 low = glm::max(min, other.min);
    return {low, glm::max(low, glm::min(max, other.max))};
  }
  Rect Union(const Rect& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
  }

  bool operator==(const Rect&) const = default;
};

/// Distances inwards from the four sides of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  Vec2 Total() const { return {left + right, top + bottom}; }
};

}  // namespace lunora::inline engine
