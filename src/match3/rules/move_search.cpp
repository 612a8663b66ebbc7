/*
 * Searches the board for moves by trying them out: pieces are swapped, the matches looked up and
 * the pieces put back. The hint weighs the group that each swap makes, while the two yes-or-no
 * questions ask whether the layout leaves room for a match and whether a special piece can go off.
 * Searches that alter the board work on their own copy.
 */
#include "match3/rules/move_search.h"

#include <utility>

#include "match3/rules/combine_manager.h"
#include "match3/rules/run_search.h"

namespace lunora::match3 {

bool IsMovable(const CellState& cell) {
  return cell.piece && cell.type != SquareTypes::WIREBLOCK;
}

std::vector<Move> TrySwap(BoardState& board, GridPos a, GridPos b) {
  std::vector<Move> moves;
  // Equal colours leave the pattern as it was. Two pieces that cannot match both give `kNoColor`
  // and stop here too.
  if (board[a].MatchColor() == board[b].MatchColor()) return moves;

  std::swap(board[a].piece, board[b].piece);
  // Most swaps match nothing, and need no grouping of the whole board to show it.
  if (IsMatched(board, a) || IsMatched(board, b)) {
    for (Combine& group : CombineManager().GetCombine(board)) {
      // The second place of a move is the one inside the group. The swapped colours differ, so no
      // group holds both places, but one swap can yield two moves.
      if (Lists(group.items, b)) {
        moves.push_back({a, b, std::move(group)});
      } else if (Lists(group.items, a)) {
        moves.push_back({b, a, std::move(group)});
      }
    }
  }
  // Undoes the swap, so the caller gets its board back as it was.
  std::swap(board[a].piece, board[b].piece);
  return moves;
}

std::optional<Move> FindBestMove(BoardState board) {
  std::optional<Move> best;
  for (const GridPos pos : board.ColumnByColumn()) {
    if (!IsMovable(board[pos])) continue;
    for (const GridPos partner : board.GetAllNeighbors(pos)) {
      if (!IsMovable(board[partner]) || !board[partner].Holds(ItemsTypes::NONE)) continue;
      for (Move& move : TrySwap(board, pos, partner)) {
        // With `>=`, the last of several equally good moves wins.
        if (!best || move.group.Priority() >= best->group.Priority()) best = std::move(move);
      }
    }
  }
  return best;
}

bool HasRoomForMove(BoardState board) {
  // With one colour everywhere, each run or square that a swap could complete is there to be found.
  for (const GridPos pos : board.RowByRow()) {
    CellState& cell = board[pos];
    // Empty cells are filled as well, while specials and ingredients stay and interrupt the runs.
    if (HoldsPieces(cell.type) && (!cell.piece || cell.Holds(ItemsTypes::NONE))) {
      cell.piece = PieceState{0};
    }
  }
  for (const GridPos from : board.RowByRow()) {
    if (!IsMovable(board[from]) || !board[from].Holds(ItemsTypes::NONE)) continue;
    for (const GridPos to : board.GetAllNeighbors(from)) {
      if (!IsMovable(board[to])) continue;
      BoardState trial = board;
      // The old place is left empty, so the moved piece cannot count there as part of its own
      // match.
      trial[to].piece = std::exchange(trial[from].piece, std::nullopt);
      if (IsMatched(trial, to)) return true;
    }
  }
  return false;
}

bool CanFireSpecial(const BoardState& board) {
  const auto isMovable = [&](GridPos pos) { return IsMovable(board[pos]); };
  return std::ranges::any_of(board.RowByRow(), [&](GridPos pos) {
    // `isMovable` comes first because it also makes sure that there is a piece to read.
    if (!isMovable(pos) || !IsSpecial(board[pos].piece->type)) return false;
    return FiresOnTap(board[pos].piece->type) ||
           std::ranges::any_of(board.GetAllNeighbors(pos), isMovable);
  });
}

}  // namespace lunora::match3
