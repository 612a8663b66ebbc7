#pragma once

#include <vector>

#include "engine/grid/iso_grid.h"

namespace lunora::home {

inline constexpr IsoGrid kRoomGrid{{1, 0.5f}};

/// The cells along a wall that one piece of it, or of wallpaper, spans.
inline constexpr int kWallPieceCells = 4;

/// The cells that an expansion adds to each side of the floor.
inline constexpr int kExpansionCells = 4;

/// The size of a room in cells. The floor runs from the back corner, cell (0, 0), towards negative
/// x and y. The walls are cells of the same grid: a step along both axes at once goes straight up
/// the screen, so the left wall's rows are y = 1, 2, … and the right wall's x = 1, 2, ….
struct RoomSize {
  int length = 0;
  int width = 0;
  int wallHeight = 0;

  bool operator==(const RoomSize&) const = default;

  bool FloorContains(Cell cell) const;
  bool WallContains(Cell cell) const;

  /// Where the wall pieces begin: at (i, 1) on the left wall and (1, i) on the right.
  std::vector<int> WallPieceOffsets() const;

  RoomSize Expanded() const;

  /// The gold that the next expansion costs, where rooms open `firstLength` long.
  int ExpandCost(int firstLength) const;
};

}  // namespace lunora::home
