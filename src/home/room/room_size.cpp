/*
 * Plain cell arithmetic for a room's bounds, wall pieces and expansion.
 */
#include "home/room/room_size.h"

#include <algorithm>

namespace lunora::home {
namespace {

constexpr int kFirstExpandCost = 20000;

}  // namespace

bool RoomSize::FloorContains(Cell cell) const {
  return cell.x <= 0 && cell.y <= 0 && cell.x > -length && cell.y > -width;
}

bool RoomSize::WallContains(Cell cell) const {
  const int row = std::max(cell.x, cell.y);
  // Cell (1, -2) is in row 1, 3 from the corner; x = y gives 0, on neither wall.
  const int fromCorner = std::abs(cell.x - cell.y);
  return row >= 1 && row <= wallHeight && fromCorner >= 1 && fromCorner <= length;
}

std::vector<int> RoomSize::WallPieceOffsets() const {
  std::vector<int> offsets;
  // A width of 8 gives -3 and -7.
  for (int i = 1 - kWallPieceCells; i > -width; i -= kWallPieceCells) offsets.push_back(i);
  return offsets;
}

RoomSize RoomSize::Expanded() const {
  return {length + kExpansionCells, width + kExpansionCells, wallHeight};
}

int RoomSize::ExpandCost(int firstLength) const {
  // From 8 to 12 long, `expansion` is 2 and the cost 80000.
  const int expansion = (length - firstLength) / kExpansionCells + 1;
  return expansion * expansion * kFirstExpandCost;
}

}  // namespace lunora::home
