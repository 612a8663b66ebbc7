#pragma once

#include <span>

#include "engine/scene/component.h"
#include "match3/border/frame_choice.h"

namespace lunora::match3 {

/// The part of the board's frame that lies in one hole, or in one cell of the ring around the grid:
/// up to eight pieces, one towards each neighbour.
class BorderHandling : public Component {
 public:
  /// Makes the pieces that show, given the `offsets` at which the cell has real neighbours.
  void Setup(std::span<const Offset> offsets);
};

}  // namespace lunora::match3
