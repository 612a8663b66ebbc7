#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/furniture.h"
#include "foundation/config/item_types.h"
#include "foundation/config/rewards.h"

namespace lunora::inline foundation {

/// A bonus slot as a new player gets it, with the resource paths of its icons.
struct BonusData {
  ItemsTypes type = ItemsTypes::NONE;
  int num = 0;
  std::string icon;
  std::string disableIcon;
  std::string unlimitedIcon;
};

/// A reward and the resource path of its icon.
struct BonusRewardSprite : BonusReward {
  std::string thumb;
};

/// The table of reward icons.
struct SpriteItemInGame {
  std::vector<BonusRewardSprite> listBonusRewardSprite;

  /// The resource path of the icon of `reward`; empty when there is none.
  std::string_view ThumbOf(const BonusReward& reward) const;
};

/// The configuration that ships with the game.
struct GameConfigSO {
  int totalLiveDefault = 5;
  /// Seconds for one life to come back.
  int liveRecoveryTime = 120;
  /// The chapters that there are, one room each. The back-end reads these two from the same file,
  /// so that it makes the rooms that the game shows and asks for.
  int chapters = 1;
  /// A chapter opens once the player's level is past this many levels for each chapter before it.
  int levelsPerChapter = 20;
  /// The cells along each side of a room's floor when it opens, and at most, however long the
  /// record says it is. The back-end reads these from the same file, so that it makes and grows
  /// rooms as the game shows them.
  int firstRoomSide = 16;
  int largestRoomSide = 28;
  /// Rocket, bomb and rainbow, in that order.
  std::vector<BonusData> bonusDatas;
  std::vector<UserBoosterData> boosterDatas;
  /// The chests of daily ranks 1 to 3, then those of weekly ranks 1 to 3.
  std::vector<RankReward> listReward;
  std::vector<LuckyWheelBonusReward> listBonusLuckySpin;
  SpriteItemInGame spritesItemInGame;

  /// The first slot of that type, or null.
  const BonusData* FindBonus(ItemsTypes type) const;
};

/// The configuration that the back-end sends at every login.
struct GameConfigData {
  std::vector<DailyRewardPack> dailyLogin;
  std::vector<IAPPlan> listPlan;
  /// The furniture catalogue.
  std::vector<FurniturePtr> listFurniture;
  bool isConductiveEnable = false;
  NpcReward npcReward;
  std::vector<FurnitureReward> rewardInLevel;

  /// The catalogue's entry with that id, or null.
  FurniturePtr FindFurniture(std::string_view id) const;
};

}  // namespace lunora::inline foundation
