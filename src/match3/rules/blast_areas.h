#pragma once

#include "match3/rules/board_state.h"

/// The places that each blast reaches, clipped to the grid.
namespace lunora::match3 {

/// How many cells a paint bomb reaches in each direction.
inline constexpr int kBombReach = 2;

GridPositions GetRow(GridSize grid, int row);
GridPositions GetColumn(GridSize grid, int col);

/// The places within `reach` columns and rows of `centre`.
GridPositions GetSquaresAround(GridSize grid, GridPos centre, int reach);

/// The outline of that window.
GridPositions GetSquareSurroundBomb(GridSize grid, GridPos centre, int distance);

/// The places beside a plane. At the board's edge its own place stands in for a missing side.
GridPositions GetItemSides(GridSize grid, GridPos centre);

/// What two bombs clear: a bomb's window around every piece in the window of `centre`.
GridPositions GetDoubleBombArea(const BoardState& board, GridPos centre);

}  // namespace lunora::match3
