/*
 * Turns a board into text and back through the same four tables: drawing uses a value as an index,
 * and reading uses the index of a character as the value. No character stands in two tables, so
 * the order of the lookups does not affect the result.
 */
#include "match3/rules/board_drawing.h"

#include <string_view>

namespace lunora::match3 {
namespace {

// Indexed by colour, `ItemsTypes` and `SquareTypes`.
constexpr std::string_view kPlain = "abcdef";
constexpr std::string_view kCaged = "ABCDEF";
constexpr std::string_view kPieceKinds = "?-|o*>i";
// The dot stands at 1, 2, 3 and 5. Reading finds the first, so each dot comes back as type 1.
constexpr std::string_view kCellKinds = "#...S.UT";

char DrawCell(const CellState& cell) {
  if (!cell.piece) return kCellKinds[static_cast<int>(cell.type)];
  if (cell.MatchColor() == kNoColor) return kPieceKinds[static_cast<int>(cell.piece->type)];
  return (cell.type == SquareTypes::WIREBLOCK ? kCaged : kPlain)[cell.piece->color];
}

CellState ReadCell(char sign) {
  const auto indexIn = [sign](std::string_view signs) {
    // A missing sign gives `npos`, which turns into -1 as an int; the tests for 0 or more rely on
    // that.
    return static_cast<int>(signs.find(sign));
  };
  if (const int color = indexIn(kPlain); color >= 0) return {.piece = PieceState{color}};
  if (const int color = indexIn(kCaged); color >= 0) {
    return {SquareTypes::WIREBLOCK, PieceState{color}};
  }
  if (const int kind = indexIn(kPieceKinds); kind >= 0) {
    const auto type = static_cast<ItemsTypes>(kind);
    return {.piece = PieceState{IsSpecial(type) ? kSpecialColor : kIngredientColor, type}};
  }
  // A sign that no table has ends up as index 0, the same as '#'.
  return {static_cast<SquareTypes>(std::max(indexIn(kCellKinds), 0))};
}

}  // namespace

BoardDrawing DrawBoard(const BoardState& board) {
  BoardDrawing drawing(board.maxRows);
  // Appending works only because the walk goes through each row from left to right.
  for (const GridPos pos : board.RowByRow()) drawing[pos.row] += DrawCell(board[pos]);
  return drawing;
}

BoardState ReadDrawing(const BoardDrawing& drawing) {
  // The first row sets the width. An empty drawing or a shorter later row makes `at` throw
  // `std::out_of_range`.
  BoardState board({static_cast<int>(drawing.at(0).size()), static_cast<int>(drawing.size())});
  for (const GridPos pos : board.RowByRow()) board[pos] = ReadCell(drawing[pos.row].at(pos.col));
  return board;
}

}  // namespace lunora::match3
