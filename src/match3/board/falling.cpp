#include "match3/board/falling.h"

#include "match3/board/item.h"

namespace lunora::match3 {
namespace {

bool IsFree(const Square* square) {
  return square && square->CanGoInto() && !square->item;
}

bool IsColumnPaused(const Board& board, int col) {
  for (int row = 0; row < board.squaresArray.maxRows; ++row) {
    if (board.GetSquare({col, row})->isPausedFalling) return true;
  }
  return false;
}

/// Moves `item` to the next real cell below, if that is free.
bool FallOut(const Board& board, Item& item) {
  Square* below = board.GetSquare(item.square->pos + kBottom);
  while (below && below->IsNone()) below = board.GetSquare(below->pos + kBottom);
  if (!IsFree(below)) return false;
  item.CheckNeedToFall(*below);
  return true;
}

/// Slides `item` down to the left and then to the right, where it can. A piece that has only just
/// been made stays, but still counts as sliding, so that it gets its turn in the next round.
bool GetNearEmptySquares(const Board& board, Item& item) {
  bool found = false;
  for (const GridPos side : {kLeft, kRight}) {
    Square* target = board.GetSquare(item.square->pos + side + kBottom);
    if (item.falling || !IsFree(target) || IsColumnPaused(board, target->pos.col)) continue;
    if (!item.justCreatedItem) item.CheckNeedToFall(*target);
    found = true;
  }
  return found;
}

}  // namespace

void FallStraight(const Board& board) {
  for (Item* item : board.GetItems(board.squaresArray.ColumnsUpwards())) {
    while (FallOut(board, *item)) continue;
  }
}

bool FallOrSlide(const Board& board) {
  bool slid = false;
  for (const GridPos pos : board.squaresArray.ColumnsUpwards()) {
    Item* item = board.GetItem(pos);
    if (item && !FallOut(board, *item)) slid |= GetNearEmptySquares(board, *item);
  }
  return slid;
}

std::vector<Ref<Item>> GenerateNewItems(const Board& board, bool falling) {
  std::vector<Ref<Item>> made;
  for (int col = 0; col < board.squaresArray.maxCols; ++col) {
    for (int row = 0; row < board.squaresArray.maxRows; ++row) {
      Square* square = board.GetSquare({col, row});
      if (square->isPausedFalling || (falling && IsObstacle(square->type))) break;
      if (IsFree(square)) made.emplace_back(square->GenItem(falling));
    }
  }
  return made;
}

}  // namespace lunora::match3
