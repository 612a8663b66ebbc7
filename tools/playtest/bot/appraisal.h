#pragma once

#include <span>

#include "match3/rules/board_state.h"
#include "match3/rules/target_object.h"

namespace lunora::playtest {

/// What a move hits at once: some cells, and wherever its planes come down.
struct Strike {
  match3::GridPositions cells;
  int planes = 0;

  /// Cells that are listed already are not listed again.
  void Add(const Strike& more);
};

match3::GridPositions PiecesOfColor(const match3::BoardState& board, int color);

/// What a special of `kind` hits when it fires alone at `at`.
Strike StrikeOf(const match3::BoardState& board, match3::GridPos at, ItemsTypes kind);

/// The bot's sense of what things are worth, given the goals that are still open. A piece that no
/// goal wants is worth about 1.
class Appraisal {
 public:
  Appraisal(std::span<const match3::TargetObject> goals, int movesLeft);

  /// The worth of what `strike` clears, following the specials that it sets off.
  float Striking(const match3::BoardState& board, Strike strike) const;
  /// The worth of having a special of `kind` for later.
  float Keeping(ItemsTypes kind) const;
  /// The worth of a piece's change of place in itself: ingredients belong further down.
  float Moving(match3::PieceState piece, match3::GridPos from, match3::GridPos to) const;

 private:
  float Hitting(const match3::BoardState& board, match3::GridPos pos) const;

  std::span<const match3::TargetObject> goals_;
  bool wantsBlocks_;
  /// The share of their usual worth that specials have for later.
  float thrift_;
};

}  // namespace lunora::playtest
