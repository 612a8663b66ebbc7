/*
 * Picks the bot's next move by trying the taps and swaps the board allows and keeping the one that
 * Appraisal values highest. ChooseMove walks the cells and asks SwapWorth about pairs of
 * neighbours. SwapWorth plays the swap on its own copy of the board, gathers the cells it would
 * clear into a Strike, and adds up what moving, making and spending pieces is worth. For two
 * pieces that fire together, Combination supplies the area.
 */
#include "playtest/bot/move_choice.h"

#include "match3/rules/blast_areas.h"
#include "match3/rules/board_queries.h"
#include "match3/rules/move_search.h"
#include "match3/rules/swap_rules.h"
#include "playtest/bot/appraisal.h"

namespace lunora::playtest {
namespace {

using namespace match3;

/// Every piece of the most common colour turns into `kind`, and fires.
Strike RainbowWithSpecial(const BoardState& board, ItemsTypes kind) {
  Strike strike;
  for (const GridPos pos : PiecesOfColor(board, GetMostColor(board))) {
    strike.Add(StrikeOf(board, pos, kind));
  }
  return strike;
}

/// What two pieces that fire together at `at` clear. `first` is the later kind of the two.
Strike Combination(const BoardState& board, GridPos at, PieceState first, PieceState second) {
  // Puts a rainbow first whatever the order of the kinds, so one case below covers it from either
  // side.
  if (second.type == ItemsTypes::RAINBOW) std::swap(first, second);
  switch (first.type) {
    case ItemsTypes::RAINBOW:
      if (second.type == ItemsTypes::RAINBOW) return {board.RowByRow()};
      if (second.type == ItemsTypes::NONE) return {PiecesOfColor(board, second.color)};
      return RainbowWithSpecial(board, second.type);
    case ItemsTypes::PLANE: {
      Strike strike = StrikeOf(board, at, ItemsTypes::PLANE);
      // Where the plane will carry its partner is not known; the middle stands in for it.
      strike.Add(StrikeOf(board, {board.maxCols / 2, board.maxRows / 2}, second.type));
      return strike;
    }
    default:
      break;
  }
  if (second.type == ItemsTypes::PAINTBOMB) return {GetDoubleBombArea(board, at)};
  // Two stripes make one cross; a bomb widens it by a line on each side.
  const int reach = first.type == ItemsTypes::PAINTBOMB ? 1 : 0;
  Strike strike;
  // With reach 1 and `at` in column 4, row 5, the blast takes columns 3 to 5 and rows 4 to 6.
  for (const GridPos pos : GetSquaresAround(board, at, reach)) {
    strike.Add({GetRow(board, pos.row)});
    strike.Add({GetColumn(board, pos.col)});
  }
  return strike;
}

std::optional<float> SwapWorth(BoardState board, BotMove move, const Appraisal& appraisal) {
  // Copies, since the pieces on the board are swapped and may lose their type below. Both cells
  // must hold a piece.
  const PieceState dragged = *board[move.from].piece;
  const PieceState partner = *board[move.to].piece;
  const std::vector<Move> matches = TrySwap(board, move.from, move.to);
  // A swap that matches nothing counts as legal only when it moves a special.
  if (matches.empty() && !IsSpecial(dragged.type) && !IsSpecial(partner.type)) return std::nullopt;
  const bool together = FireTogether(dragged.type, partner.type);

  std::swap(board[move.from].piece, board[move.to].piece);
  float worth =
      appraisal.Moving(dragged, move.from, move.to) + appraisal.Moving(partner, move.to, move.from);
  Strike strike;
  for (const Move& match : matches) {
    strike.Add({match.group.items});
    worth += appraisal.Keeping(match.group.nextType);
  }
  for (const GridPos pos : {move.from, move.to}) {
    PieceState& piece = *board[pos].piece;
    if (!IsSpecial(piece.type)) continue;
    strike.Add({{pos}});
    if (!together) continue;
    // The special is spent: its keeping value is lost, and its type is cleared so that Combination
    // alone stands for what the pair clears.
    worth -= appraisal.Keeping(piece.type);
    piece.type = ItemsTypes::NONE;
  }
  if (together) {
    strike.Add(dragged.type > partner.type ? Combination(board, move.to, dragged, partner)
                                           : Combination(board, move.to, partner, dragged));
  }
  return worth + appraisal.Striking(board, strike);
}

}  // namespace

std::optional<BotMove> ChooseMove(BoardState board, std::span<const TargetObject> goals,
                                  int movesLeft) {
  const Appraisal appraisal(goals, movesLeft);
  std::optional<BotMove> best;
  float bestWorth = 0;
  const auto consider = [&](BotMove move, std::optional<float> worth) {
    // The first legal move is taken whatever its worth, even below 0. Later ones must be strictly
    // better, so a tie keeps the earlier.
    if (!worth || (best && *worth <= bestWorth)) return;
    best = move;
    bestWorth = *worth;
  };
  for (const GridPos pos : board.RowByRow()) {
    if (!IsMovable(board[pos])) continue;
    if (FiresOnTap(board[pos].piece->type)) {
      consider({pos, pos}, appraisal.Striking(board, {{pos}}));
    }
    for (const GridPos partner : board.GetAllNeighbors(pos)) {
      if (!IsMovable(board[partner])) continue;
      // A pair can come up from either end, and the two drags may differ in worth, since a
      // combination fires at the cell dragged to.
      consider({pos, partner}, SwapWorth(board, {pos, partner}, appraisal));
    }
  }
  return best;
}

}  // namespace lunora::playtest
