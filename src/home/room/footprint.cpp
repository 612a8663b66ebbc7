/*
 * Turns a piece's origin and extents into the grid cells it takes, and its catalogue size into
 * those extents.
 */
#include "home/room/footprint.h"

namespace lunora::home {

std::vector<Cell> Footprint::Cells() const {
  // A row up a wall is a step along both axes.
  const Cell stepX(1, surface == Surface::RightWall ? 1 : 0, 0);
  // On the left wall, origin (-3, 1) with extents 2 by 2 by 1 gives (-3, 1), (-2, 1), (-2, 2),
  // (-1, 2).
  const Cell stepY(surface == Surface::LeftWall ? 1 : 0, 1, 0);
  const Cell corner(origin.x, origin.y, 0);

  std::vector<Cell> cells;
  for (int depth = 0; depth < extents.z; ++depth) {
    for (int b = 0; b < extents.y; ++b) {
      for (int a = 0; a < extents.x; ++a) cells.push_back(corner + stepX * a + stepY * b);
    }
  }
  return cells;
}

Cell DataSize(Cell size, Surface surface, int rotation) {
  if (surface == Surface::LeftWall) return size;
  if (surface == Surface::RightWall) return {size.y, size.x, size.z};
  // A 3 by 2 piece stays so at rotations 1 and 3, and otherwise becomes 2 by 3.
  return rotation == 1 || rotation == 3 ? size : Cell(size.y, size.x, 1);
}

}  // namespace lunora::home
