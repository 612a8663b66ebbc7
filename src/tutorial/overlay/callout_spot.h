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

/// The arrow's size, pointing down, with room for it to bob: at the far end of that its tip is at
/// the lower edge.
inline constexpr Vec2 kCalloutArrow{104, 144};

/// The place within `area` nearest to `target` where a callout of one of `shapes` covers none of
/// `keepClear` and its arrow ends on `target`, on the way covering nothing of `keepClear` but what
/// lies within `target`. Where none is free, the place where it covers least; an arrow that cannot
/// reach is the last resort. An earlier shape is taken unless a later one stands much nearer.
CalloutSpot FindCalloutSpot(std::span<const CalloutShape> shapes, const Rect& target,
                            std::span<const Rect> keepClear, const Rect& area);

}  // namespace lunora::tutorial
