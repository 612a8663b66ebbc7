#pragma once

#include <vector>

#include "foundation/player/user_data.h"

/// What a level takes from the player's record, and what it writes there.
namespace lunora::match3 {

std::vector<UserBonusData> ChosenBonuses();

/// Gives back the bonuses that were chosen for a level that could not be played.
void RefundBonuses();

/// Raises the player's level, grants the furniture that `level` gives, and posts the score.
void RecordWin(int level, int moveLeft);

}  // namespace lunora::match3
