#pragma once

#include <span>

#include "engine/render/sprite_renderer.h"
#include "match3/border/frame_choice.h"

namespace lunora::match3 {

/// One piece of the board's frame: the side or the corner of a cell that faces the neighbour at
/// (`x`, `y`).
class BorderComponent : public Component {
 public:
  explicit BorderComponent(Offset facing) : x(facing.x), y(facing.y) {}

  const int x;
  const int y;

  bool IsSide() const { return x == 0 || y == 0; }

  /// Shows what a piece must that has real cells at `offsets`, and tells whether that is anything.
  bool Setup(std::span<const Offset> offsets);

 private:
  void ActiveInner();
  /// Lays the wood's grain on a straight piece, one way round or the other.
  void Flip(bool flipped);
};

}  // namespace lunora::match3
