#pragma once

#include "engine/math/rect.h"

namespace lunora::inline engine {

/// Points of a rectangle, as fractions from its lower left corner.
namespace Anchor {
inline const Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline const Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// Where an object stands in its parent, and the rectangle that it takes up there.
struct Place {
  /// The pivot's offset from the anchors. With the default anchors, the plain local position.
  Vec2 position{0};
  /// The size, on top of the span between the anchors. Objects in the world need none.
  Vec2 size{0};
  /// The part of the parent's rectangle that this one clings to.
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  /// The point of the rectangle that stands on the position, and that it scales and turns about.
  Vec2 pivot{0.5f};

  /// Centred at `position` from the parent's centre.
  static Place At(Vec2 position, Vec2 size = Vec2(0)) { return {position, size}; }

  /// Centred at `position` from the parent's `anchor`.
  static Place Pinned(Vec2 anchor, Vec2 position, Vec2 size = Vec2(0)) {
    return {position, size, anchor, anchor};
  }

  /// Covering the parent, but for `insets`.
  static Place Fill(Insets insets = {}) {
    const Vec2 shift{insets.left - insets.right, insets.bottom - insets.top};
    return {shift / 2.f, -insets.Total(), Vec2(0), Vec2(1)};
  }
};

}  // namespace lunora::inline engine
