/*
 * Puts a number on what a move would do to the board, in one scale where a plain piece is about 1
 * and a step towards a goal is 10. Striking adds up the cells hit, follows the specials set off
 * among them, and charges for each special used up what Keeping says it was worth. Moving covers
 * what a change of place is worth by itself.
 */
#include "playtest/bot/appraisal.h"

#include "match3/rules/blast_areas.h"
#include "match3/rules/board_queries.h"

namespace lunora::playtest {

using namespace match3;

namespace {

constexpr float kAnyPiece = 1;
/// Low matches stir more of the board.
constexpr float kPerRowDown = 0.05f;
constexpr float kCage = 2;
constexpr float kObstacle = 5;
// Also the worth of each plane, and of each row that an ingredient sinks.
constexpr float kGoalStep = 10;

// Indexed by `ItemsTypes`.
constexpr std::array<float, 7> kKeepingWorth{0, 16, 16, 32, 40, 14, 0};

/// With so few moves, or so little left to collect, a player starts to spend what was saved up.
constexpr int kClosingMoves = 4;
constexpr int kClosingSteps = 6;
constexpr float kClosingThrift = 0.5f;

// Gives 0 on the last move, when nothing can be saved for later, a half near the end, and 1
// otherwise. With 10 moves left, goals of 3 and 4 make 7 steps and full thrift; goals of 3 and 3
// make 6 and a half.
float Thrift(std::span<const TargetObject> goals, int movesLeft) {
  if (movesLeft <= 1) return 0;
  int64_t steps = 0;
  // A negative count is held at 0, so that it does not hide what other goals still need.
  for (const TargetObject& goal : goals) steps += std::max(goal.GetCount(), 0);
  return movesLeft <= kClosingMoves || steps <= kClosingSteps ? kClosingThrift : 1;
}

}  // namespace

void Strike::Add(const Strike& more) {
  for (const GridPos pos : more.cells) {
    if (!Lists(cells, pos)) cells.push_back(pos);
  }
  // Planes add up even when the cells were listed already, as each comes down by itself.
  planes += more.planes;
}

GridPositions PiecesOfColor(const BoardState& board, int color) {
  GridPositions pieces = board.RowByRow();
  std::erase_if(pieces, [&](GridPos pos) { return board[pos].MatchColor() != color; });
  return pieces;
}

Strike StrikeOf(const BoardState& board, GridPos at, ItemsTypes kind) {
  switch (kind) {
    case ItemsTypes::HORIZONTAL_STRIPPED:
      return {GetRow(board, at.row)};
    case ItemsTypes::VERTICAL_STRIPPED:
      return {GetColumn(board, at.col)};
    case ItemsTypes::PAINTBOMB:
      return {GetSquaresAround(board, at, kBombReach)};
    case ItemsTypes::RAINBOW:
      // A rainbow that fires alone has no partner to name a colour, so the board's most common one
      // is taken.
      return {PiecesOfColor(board, GetMostColor(board))};
    case ItemsTypes::PLANE:
      return {GetItemSides(board, at), 1};
    default:
      return {};
  }
}

// `goals_` only views the caller's goals, which must outlive this object. `wantsBlocks_` is worked
// out once, and does not follow later changes to them.
Appraisal::Appraisal(std::span<const TargetObject> goals, int movesLeft)
    : goals_(goals),
      wantsBlocks_(std::ranges::any_of(
          goals, [](const auto& goal) { return goal.type == Target::BLOCKS && !goal.Done(); })),
      thrift_(Thrift(goals, movesLeft)) {}

float Appraisal::Striking(const BoardState& board, Strike strike) const {
  float worth = 0;
  // The list grows while it is walked.
  for (std::size_t i = 0; i < strike.cells.size(); ++i) {
    // Copied, as Add may move the list's storage. The walk ends because Add refuses cells already
    // listed, which also counts a cell only once when two specials hit it.
    const GridPos pos = strike.cells[i];
    worth += Hitting(board, pos);
    const auto& piece = board[pos].piece;
    // Only a cell with a piece passes the hit on to obstacles beside it. An obstacle without one
    // is counted but does not spread further.
    if (!piece || piece->type == ItemsTypes::INGREDIENT) continue;
    worth -= Keeping(piece->type);
    strike.Add(StrikeOf(board, pos, piece->type));
    for (const GridPos side : board.GetAllNeighbors(pos)) {
      if (IsDestroyableObstacle(board[side].type)) strike.Add({{side}});
    }
  }
  // Where a plane will land is not worked out; each counts as one goal step.
  return worth + static_cast<float>(strike.planes) * kGoalStep;
}

float Appraisal::Hitting(const BoardState& board, GridPos pos) const {
  const CellState& cell = board[pos];
  const float towardsExit = IsUnderIngredient(board, pos) ? kGoalStep : 0;
  // Comes before the piece is looked at, so an obstacle is worth 5, or 15 below an ingredient,
  // whatever it holds.
  if (IsDestroyableObstacle(cell.type)) return kObstacle + towardsExit;
  if (!cell.piece || cell.Holds(ItemsTypes::INGREDIENT)) return 0;

  // The extras add up: a piece in row 4 of a wanted colour is worth 1 + 0.2 + 10 = 11.2.
  float worth = kAnyPiece + kPerRowDown * static_cast<float>(pos.row) + towardsExit;
  if (WantsColor(goals_, cell.piece->color)) worth += kGoalStep;
  if (cell.type == SquareTypes::BLOCK && wantsBlocks_) worth += kGoalStep;
  if (cell.type == SquareTypes::WIREBLOCK) worth += kCage;
  return worth;
}

float Appraisal::Keeping(ItemsTypes kind) const {
  // `kind` indexes the table directly, so it must be below 7.
  return thrift_ * kKeepingWorth[static_cast<std::size_t>(kind)];
}

float Appraisal::Moving(PieceState piece, GridPos from, GridPos to) const {
  if (piece.type != ItemsTypes::INGREDIENT) return 0;
  // Rows count downwards: from row 3 to row 5 gives 20, one row up gives -10, and a move sideways
  // 0.
  return kGoalStep * static_cast<float>(to.row - from.row);
}

}  // namespace lunora::playtest
