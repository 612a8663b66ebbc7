#include "match3/rules/move_search.h"

#include "match3/rules/combine_manager.h"
#include "match3/rules/run_search.h"

namespace lunora::match3 {

bool IsMovable(const CellState& cell) {
  return cell.piece && cell.type != SquareTypes::WIREBLOCK;
}

std::vector<Move> TrySwap(BoardState& board, GridPos a, GridPos b) {
  std::vector<Move> moves;
  if (board[a].MatchColor() == board[b].MatchColor()) return moves;

  std::swap(board[a].piece, board[b].piece);
  // Most swaps match nothing, and need no grouping of the whole board to show it.
  if (IsMatched(board, a) || IsMatched(board, b)) {
    for (Combine& group : CombineManager().GetCombine(board)) {
      if (Lists(group.items, b)) {
        moves.push_back({a, b, std::move(group)});
      } else if (Lists(group.items, a)) {
        moves.push_back({b, a, std::move(group)});
      }
    }
  }
  std::swap(board[a].piece, board[b].piece);
  return moves;
}

std::optional<Move> FindBestMove(BoardState board) {
  std::optional<Move> best;
  for (const GridPos pos : board.ColumnByColumn()) {
    if (!IsMovable(board[pos])) continue;
    for (const GridPos partner : board.Neighbors(pos)) {
      if (!IsMovable(board[partner]) || !board[partner].Holds(ItemsTypes::NONE)) continue;
      for (Move& move : TrySwap(board, pos, partner)) {
        if (!best || move.group.Priority() >= best->group.Priority()) best = std::move(move);
      }
    }
  }
  return best;
}

}  // namespace lunora::match3
