#pragma once

#include <span>

#include "engine/math/rect.h"

namespace lunora::tutorial {

/// One way to lay a callout out, about the middle of its plate: the plate's size, and the picture
/// of Lunoria, which stands out of it.
struct CalloutShape {
  Vec2 plate;
  Rect portrait;
};

/// Where a callout stands.
struct CalloutSpot {
  /// Which of the shapes it takes.
  std::size_t shape = 0;
  Vec2 centre{0};
  /// The middle of its arrow, and the way that points.
  Vec2 arrow{0};
  Vec2 pointing{0, -1};
};

/// The arrow's size, pointing down, with room for it to bob.
inline constexpr Vec2 kCalloutArrow{104, 144};

/// The place within `area` nearest to `target` where a callout of one of `shapes`, with its arrow
/// towards `target`, covers none of `keepClear`; where none is free, the place where it covers
/// least. An earlier shape is taken unless a later one stands much nearer.
CalloutSpot FindCalloutSpot(std::span<const CalloutShape> shapes, const Rect& target,
                            std::span<const Rect> keepClear, const Rect& area);

}  // namespace lunora::tutorial
