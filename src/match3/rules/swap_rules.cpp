/*
 * Decides what a swap leads to by making it on a private copy of the board. The runs through both
 * exchanged cells are measured first, then squares are looked for, and a lone special comes last,
 * so a weaker outcome is reached only when the stronger ones fail. The caller's board stays as it
 * was.
 */
#include "match3/rules/swap_rules.h"

#include "match3/rules/run_search.h"

namespace lunora::match3 {
namespace {

using Outcome = SwapVerdict::Outcome;

constexpr int kStripeRun = 4;
constexpr int kRainbowRun = 5;

// Gives 0 when there is no run, never 1 or 2, as shorter runs come back empty.
int RunLength(const BoardState& board, GridPos pos) {
  return static_cast<int>(FindMatchesAround(board, pos, FindSeparating::NONE, kShortestRun).size());
}

SwapVerdict JudgeRuns(int draggedRun, int partnerRun, bool sideways) {
  const ItemsTypes stripe =
      sideways ? ItemsTypes::HORIZONTAL_STRIPPED : ItemsTypes::VERTICAL_STRIPPED;
  // A run of 3 earns nothing, 4 a stripe along the direction of the swap, and 5 or more a rainbow.
  const auto earned = [stripe](int run) {
    return run >= kRainbowRun ? ItemsTypes::RAINBOW : run == kStripeRun ? stripe : ItemsTypes::NONE;
  };
  // Beside the partner's four, the dragged piece's five is left to the grouping.
  const bool outshone = partnerRun == kStripeRun && draggedRun >= kRainbowRun;
  return {.outcome = Outcome::Valid,
          .partnerLeads = partnerRun >= kStripeRun,
          .draggedLeaves = outshone ? ItemsTypes::NONE : earned(draggedRun),
          .partnerLeaves = earned(partnerRun)};
}

}  // namespace

bool FireTogether(ItemsTypes a, ItemsTypes b) {
  // This comes first, so an ingredient does not combine even with a rainbow.
  if (a == ItemsTypes::INGREDIENT || b == ItemsTypes::INGREDIENT) return false;
  return a == ItemsTypes::RAINBOW || b == ItemsTypes::RAINBOW || (IsSpecial(a) && IsSpecial(b));
}

SwapVerdict JudgeSwap(BoardState board, GridPos from, GridPos to) {
  const PieceState dragged = *board[from].piece;
  const PieceState partner = *board[to].piece;
  if (dragged.color == partner.color && IsPlainColor(dragged.color)) return {};

  std::swap(board[from].piece, board[to].piece);
  // The pieces have changed places by now, so the dragged one's run is read at `to` and the
  // partner's at `from`.
  const int draggedRun = RunLength(board, to);
  const int partnerRun = RunLength(board, from);
  // Two specials without any run also end up here; with both lengths 0, the verdict is Valid and
  // earns nothing.
  if (draggedRun > 0 || partnerRun > 0 || FireTogether(dragged.type, partner.type)) {
    return JudgeRuns(draggedRun, partnerRun, from.row == to.row);
  }
  if (!FindSquareAround(board, from).empty()) return {Outcome::Square, true};
  if (!FindSquareAround(board, to).empty()) return {Outcome::Square};
  if (IsSpecial(dragged.type)) return {Outcome::FireDragged};
  if (IsSpecial(partner.type)) return {Outcome::FirePartner, true};
  return {};
}

}  // namespace lunora::match3
