#pragma once

#include <vector>

#include "foundation/config/rewards.h"
#include "foundation/player/user_data.h"

/// What a level takes from the player's record, and what it writes there.
namespace lunora::match3 {

std::vector<UserBonusData> ChosenBonuses();

/// Gives back the bonuses that were chosen for a level that could not be played.
void RefundBonuses();

/// Saves and uploads the record once a level has spent a booster or a bonus of it: a game killed
/// before its next save would otherwise give the spend back.
void SaveSpend();

/// Saves and uploads the record at a level's end, won or given up: the leaderboard has counted
/// the win, and the next upload may be far off, or never come.
void SaveLevelEnd();

/// What winning `level` with `moveLeft` moves or seconds to spare is worth, on the leaderboard and
/// in gold.
int ScoreForWin(int level, int moveLeft);

/// The gold for winning `level` with `moveLeft` moves or seconds to spare.
int GoldForWin(int level, int moveLeft);

/// The furniture that winning `level` gives; null for most levels.
const FurnitureReward* RewardOfLevel(int level);

/// Raises the player's level, grants the furniture that `level` gives, owes its gold, posts the
/// score, and saves.
void RecordWin(int level, int moveLeft);

}  // namespace lunora::match3
