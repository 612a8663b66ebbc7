/*
 * Builds the walks over a grid as new lists of positions, so a caller may change the board while
 * it goes through one. Callers depend on the order, not just on the contents.
 */
#include "match3/rules/grid.h"

namespace lunora::match3 {

GridPositions GridSize::RowByRow() const {
  GridPositions all;
  all.reserve(maxCols * maxRows);
  for (int row = 0; row < maxRows; ++row) {
    for (int col = 0; col < maxCols; ++col) all.push_back({col, row});
  }
  return all;
}

GridPositions GridSize::ColumnByColumn() const {
  GridPositions all;
  all.reserve(maxCols * maxRows);
  for (int col = 0; col < maxCols; ++col) {
    for (int row = 0; row < maxRows; ++row) all.push_back({col, row});
  }
  return all;
}

GridPositions GridSize::ColumnsUpwards() const {
  GridPositions all = ColumnByColumn();
  // Mirrors the rows and keeps the columns from left to right: with 9 rows, row 0 becomes 8 and
  // row 8 becomes 0.
  for (GridPos& pos : all) pos.row = maxRows - 1 - pos.row;
  return all;
}

GridPositions GridSize::GetAllNeighbors(GridPos pos) const {
  GridPositions neighbors;
  neighbors.reserve(kSides.size());
  for (const GridPos side : kSides) {
    // A corner has two neighbours, an edge three.
    if (Contains(pos + side)) neighbors.push_back(pos + side);
  }
  return neighbors;
}

}  // namespace lunora::match3
