#pragma once

#include <string>
#include <vector>

namespace lunora::inline foundation {

/// What a reward gives. The back-end sends the numbers.
enum class RewardGroupType {
  Booster,
  Bonus,
  UnlimitedLives,
  UnlimitedBomb,
  UnlimitedRocket,
  UnlimitedRainbow,
  Cheese,
  Gold,
  Heart
};

/// One thing that a player is given.
struct BonusReward {
  RewardGroupType typePlay = RewardGroupType::Booster;
  /// A `BoostType` for a booster, the slot's index for a bonus; the other kinds ignore it.
  int typeItem = 0;
  /// A count or an amount; minutes for the unlimited kinds.
  int value = 0;

  bool operator==(const BonusReward&) const = default;
};

/// A prize of the lucky wheel.
struct LuckyWheelBonusReward : BonusReward {
  /// Its weight among the prizes.
  int probability = 0;
};

/// The chest for one rank of a leaderboard.
struct RankReward {
  std::string type;
  int top = 0;
  int gold = 0;
  std::vector<BonusReward> item;
};

/// The back-end's news that the player has won a chest.
struct RankRewardNotification {
  int id = 0;
  std::string title;
  std::string description;
  int timestamp = 0;
  RankReward rankReward;
};

/// Pieces of furniture given for a level or with a purchase.
struct FurnitureReward {
  /// The level whose completion gives them; 0 in a purchase.
  int level = 0;
  std::string furnitureId;
  int value = 0;

  bool operator==(const FurnitureReward&) const = default;
};

/// One day of the daily-login calendar.
struct DailyRewardPack {
  int gold = 0;
  int heart = 0;
  std::string furnitureId;
  std::vector<BonusReward> item;
};

/// What a store product gives.
struct IAPPlan {
  std::string name;
  /// The store's id of the product.
  std::string iapId;
  float price = 0;
  int gold = 0;
  std::vector<BonusReward> item;
  std::vector<FurnitureReward> furniture;
  /// For an offer: the back-end has listed it among the player's payments.
  bool isBought = false;
};

/// The gift that a visitor to the room may carry.
struct NpcReward {
  int goldCount = 0;
  float probability = 0;
};

}  // namespace lunora::inline foundation
