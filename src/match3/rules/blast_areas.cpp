/*
 * Works out which places a blast covers and leaves the board unchanged. Lines, windows and
 * outlines are each a test on a place, applied by one filter to the full grid, so their results
 * stay on the grid, run row by row and list no place twice.
 */
#include "match3/rules/blast_areas.h"

#include <cstdlib>

namespace lunora::match3 {
namespace {

// The larger offset counts, so a diagonal step costs the same as a straight one: (0, 0) to (2, 1)
// is 2, and a reach of 2 gives a 5 x 5 window.
int Distance(GridPos a, GridPos b) {
  return std::max(std::abs(a.col - b.col), std::abs(a.row - b.row));
}

template <class Test>
GridPositions Where(GridSize grid, Test test) {
  GridPositions area = grid.RowByRow();
  std::erase_if(area, [&](GridPos pos) { return !test(pos); });
  return area;
}

}  // namespace

GridPositions GetRow(GridSize grid, int row) {
  return Where(grid, [=](GridPos pos) { return pos.row == row; });
}

GridPositions GetColumn(GridSize grid, int col) {
  return Where(grid, [=](GridPos pos) { return pos.col == col; });
}

GridPositions GetSquaresAround(GridSize grid, GridPos centre, int reach) {
  return Where(grid, [=](GridPos pos) { return Distance(pos, centre) <= reach; });
}

GridPositions GetSquareSurroundBomb(GridSize grid, GridPos centre, int distance) {
  return Where(grid, [=](GridPos pos) { return Distance(pos, centre) == distance; });
}

GridPositions GetItemSides(GridSize grid, GridPos centre) {
  // There are always four entries. In the corner (0, 0) both top and left clamp back to (0, 0),
  // which is then listed twice.
  return {grid.Clamp(centre + kTop), grid.Clamp(centre + kBottom), grid.Clamp(centre + kLeft),
          grid.Clamp(centre + kRight)};
}

GridPositions GetDoubleBombArea(const BoardState& board, GridPos centre) {
  const GridPositions inner = GetSquaresAround(board, centre, kBombReach);
  return Where(board, [&](GridPos pos) {
    return std::ranges::any_of(inner, [&](GridPos source) {
      // Places without a piece pass nothing on. A piece at the rim of the inner window carries the
      // area up to 2 + 2 = 4 cells from the centre.
      return board[source].piece && Distance(pos, source) <= kBombReach;
    });
  });
}

}  // namespace lunora::match3
