#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "backend/support/files.h"

namespace lunora::backend {

/// A count of one bonus or booster, or another reward.
struct Item {
  int typePlay = 0;
  int typeItem = 0;
  int quantity = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Item, typePlay, typeItem, quantity)

inline constexpr int kBoosterKind = 0;
inline constexpr int kBonusKind = 1;

/// What one of the first places on a leaderboard wins.
struct RankReward {
  std::string type;  ///< The board: "daily" or "weekly".
  int top = 0;       ///< The place, from 1.
  int gold = 0;
  std::vector<Item> item;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RankReward, type, top, gold, item)

/// Everything that the back-end reads from the resources, once, when it starts.
struct Configuration {  // NOLINT(bugprone-exception-escape): making a null Json cannot throw
  Json gameConfig;      ///< As the game receives it.
  int calendarDays = 0;
  /// What each product grants, by its id. Products out of season are here too, as a purchase may
  /// be confirmed after its season has ended.
  std::map<std::string, Json> purchaseRewards;
  std::vector<Item> startingItems;
  std::vector<RankReward> rankRewards;
  /// One room each. A chapter opens once the player's level is past `levelsPerChapter` levels for
  /// each chapter before it.
  int chapters = 0;
  int levelsPerChapter = 0;
  /// The cells along each side of a room's floor when it opens, and at most. No side grows past
  /// the largest, nor does the wall.
  int firstRoomSide = 0;
  int largestRoomSide = 0;
};

/// Throws when a file is missing or malformed.
Configuration LoadConfiguration(const std::filesystem::path& resources);

}  // namespace lunora::backend
