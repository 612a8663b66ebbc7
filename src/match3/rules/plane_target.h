#pragma once

#include <span>

#include "match3/rules/board_state.h"
#include "match3/rules/target_object.h"

namespace lunora::match3 {

/// How much a hit on the cell would help, from 5 for a block layer down to 0.
int IsPlanePrioritized(const BoardState& board, GridPos pos, std::span<const TargetObject> goals);

/// The equally good targets of a plane that starts at `from`. The caller picks one at random.
GridPositions GetMissionSquares(const BoardState& board, GridPos from,
                                std::span<const TargetObject> goals);

}  // namespace lunora::match3
