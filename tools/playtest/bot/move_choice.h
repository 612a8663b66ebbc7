#pragma once

#include <optional>
#include <span>

#include "match3/rules/board_state.h"
#include "match3/rules/target_object.h"

namespace lunora::playtest {

/// A drag from one cell to its neighbour, or a tap when the two are the same.
struct BotMove {
  match3::GridPos from;
  match3::GridPos to;

  bool IsTap() const { return from == to; }
  bool operator==(const BotMove&) const = default;
};

/// The move of an attentive player: goals first, specials when they pay, and no thought of the
/// pieces that will fall. Nothing when the board has no legal move.
std::optional<BotMove> ChooseMove(match3::BoardState board,
                                  std::span<const match3::TargetObject> goals, int movesLeft);

}  // namespace lunora::playtest
