/*
 * Ranks the cells that a plane can fly to and returns those that tie for the highest score. A
 * cell's score joins its priority, taken from its type, its neighbours and the open goals, with
 * one point for holding a piece. Cells flagged isPlaneTargeted cannot be among the best, but they
 * stay in the list used when there is no best.
 */
#include "match3/rules/plane_target.h"

#include "match3/rules/board_queries.h"

namespace lunora::match3 {
namespace {

// The position in this list is the score, from 0 to 5, so reordering the names changes which
// targets win.
enum Priority { kNothing, kCage, kBesideObstacle, kWantedColor, kUnderIngredient, kBlockLayer };

bool CanBeHit(const CellState& cell) {
  if (cell.type == SquareTypes::NONE) return false;
  return !cell.piece || (cell.piece->type != ItemsTypes::INGREDIENT && !cell.piece->destroying);
}

}  // namespace

int IsPlanePrioritized(const BoardState& board, GridPos pos, std::span<const TargetObject> goals) {
  const CellState& cell = board[pos];
  if (cell.type == SquareTypes::BLOCK) return kBlockLayer;
  if (IsUnderIngredient(board, pos)) return kUnderIngredient;
  if (cell.piece && WantsColor(goals, cell.piece->color)) return kWantedColor;
  for (const GridPos neighbor : board.GetAllNeighbors(pos)) {
    if (IsDestroyableObstacle(board[neighbor].type)) return kBesideObstacle;
  }
  return cell.type == SquareTypes::WIREBLOCK ? kCage : kNothing;
}

GridPositions GetMissionSquares(const BoardState& board, GridPos from,
                                std::span<const TargetObject> goals) {
  // The plane's own cell and its sides are cleared as it takes off.
  const GridPositions sides = board.GetAllNeighbors(from);
  GridPositions reachable;
  GridPositions best;
  // Starting at 1 keeps out cells that score 0. A plain piece with nothing else in its favour
  // scores 0 + 1 and still gets in, while a caged one scores 1 + 1 and beats it.
  int bestScore = 1;
  for (const GridPos pos : board.RowByRow()) {
    if (pos == from || Lists(sides, pos) || !CanBeHit(board[pos])) continue;
    reachable.push_back(pos);
    const int score = IsPlanePrioritized(board, pos, goals) + (board[pos].piece ? 1 : 0);
    if (board[pos].isPlaneTargeted || score < bestScore) continue;
    if (score > bestScore) best.clear();
    bestScore = score;
    best.push_back(pos);
  }
  return best.empty() ? reachable : best;
}

}  // namespace lunora::match3
