#pragma once

#include "engine/math/rect.h"

namespace lunora::inline engine {

/// A 2D transform: where it takes the two axes and the origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  /// Scales, then turns anticlockwise by `degrees`, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 along = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
    return {along * scale.x, Vec2(-along.y, along.x) * scale.y, position};
  }

  Vec2 Vector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
  Vec2 operator*(Vec2 point) const { return origin + Vector(point); }
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.x), Vector(inner.y), *this * inner.origin};
  }

  float Determinant() const { return x.x * y.y - x.y * y.x; }

  /// The way back. A transform that flattens everything has none, and gives the origin for all.
  Affine Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }

  /// The upright rectangle around the transformed `rect`.
  Rect Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around(*this * rect.Centre(), glm::abs(x * size.x) + glm::abs(y * size.y));
  }
};

}  // namespace lunora::inline engine
