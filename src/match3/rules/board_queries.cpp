/*
 * Answers each question with one scan of the board, where the order of the walk decides which cell
 * or colour wins.
 */
#include "match3/rules/board_queries.h"

namespace lunora::match3 {

GridPositions GetBottomRow(const BoardState& board) {
  GridPositions bottom;
  for (const GridPos pos : board.ColumnsUpwards()) {
    // The walk finishes one column before the next, so comparing with the last entry is enough. A
    // column of holes adds no entry.
    const bool columnDone = !bottom.empty() && bottom.back().col == pos.col;
    if (!columnDone && board[pos].type != SquareTypes::NONE) bottom.push_back(pos);
  }
  return bottom;
}

bool IsUnderIngredient(const BoardState& board, GridPos pos) {
  // Only rows above `pos` count, and holes or obstacles between do not stop the search.
  for (int row = 0; row < pos.row; ++row) {
    if (board[{pos.col, row}].Holds(ItemsTypes::INGREDIENT)) return true;
  }
  return false;
}

int GetMostColor(const BoardState& board) {
  std::array<int, kColorCount> counts{};
  for (const CellState& cell : board) {
    if (cell.MatchColor() != kNoColor) ++counts[cell.MatchColor()];
  }
  // `max_element` returns the first maximum, hence the lowest colour; a board without plain pieces
  // gives 0.
  return static_cast<int>(std::ranges::max_element(counts) - counts.begin());
}

std::optional<GridPos> NextOvergrownCell(const BoardState& board) {
  for (const GridPos pos : board.ColumnsUpwards()) {
    if (board[pos].type != SquareTypes::THRIVING) continue;
    for (const GridPos neighbor : board.GetAllNeighbors(pos)) {
      const CellState& cell = board[neighbor];
      // `Holds` is false for a cell without a piece, so only a cell with an ordinary piece can be
      // taken.
      if (cell.type == SquareTypes::EMPTY && cell.Holds(ItemsTypes::NONE)) return neighbor;
    }
  }
  return std::nullopt;
}

}  // namespace lunora::match3
