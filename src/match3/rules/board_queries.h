#pragma once

#include <optional>

#include "match3/rules/board_state.h"

/// Small questions about a whole board.
namespace lunora::match3 {

/// The lowest cell of each column that is not a hole: where ingredients leave the board.
GridPositions GetBottomRow(const BoardState& board);

bool IsUnderIngredient(const BoardState& board, GridPos pos);

/// The colour that most pieces have, the lowest among equals.
int GetMostColor(const BoardState& board);

/// The cell that a spreading obstacle takes next, if any can.
std::optional<GridPos> NextOvergrownCell(const BoardState& board);

}  // namespace lunora::match3
