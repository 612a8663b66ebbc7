#pragma once

#include <vector>

#include "engine/math/vec.h"

namespace lunora::home {

/// What a piece of furniture stands or hangs on.
enum class Surface { Ground, LeftWall, RightWall };

/// The block of cells that a piece of furniture takes.
struct Footprint {
  Surface surface = Surface::Ground;
  /// The front corner on the ground; the lower outer corner on a wall.
  Cell origin{0};
  /// Along x, along y, and in depth.
  Cell extents{0};

  /// The cells at z = 0, x running fastest, listed once for each step of depth.
  std::vector<Cell> Cells() const;
};

/// The extents of a piece of catalogue size `size`: the right wall and the mirrored rotations swap
/// its axes.
Cell DataSize(Cell size, Surface surface, int rotation);

}  // namespace lunora::home
