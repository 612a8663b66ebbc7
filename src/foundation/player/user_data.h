#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "foundation/config/item_types.h"
#include "foundation/frame/game_constants.h"
#include "foundation/player/user_furniture.h"

// The player's record and its parts. Every instant is in Unix seconds of the game clock.
namespace lunora::inline foundation {

/// A room that the player owns, with its size in cells.
struct RoomData {
  std::string userId;
  int chapterId = 0;
  int floorWidth = 0;
  /// The floor's length.
  int floorHeight = 0;
  int wallHeight = 0;

  bool operator==(const RoomData&) const = default;
};

/// An expansion that the back-end has been asked for and is not known to have carried out. Saved
/// with the record, it lets a later run charge for one whose answer never reached the game.
struct ExpansionAsked {
  /// The room before it, with the player's id.
  RoomData room;
  int cost = 0;
};

/// The latest claim of a daily gift of one player. Saved before the claim goes out, it lets a later
/// answer, or a later look at that player's calendar, pay for a claim that the back-end counted
/// while its answer was lost, and keeps any of them from paying twice.
struct DailyClaimAsked {
  /// The player's id, in the environment of the claim: each has players of its own.
  std::string userId;
  /// Older saves knew no other environment than the one that the game plays by default.
  int environment = GameConstants::TYPE_ENDPOINT_MAINET;
  /// The calendar's day that was claimed, counted from 0.
  int day = 0;
  /// When the day on which it was claimed ended, as the back-end told.
  int64_t dayEnd = 0;
  /// Its gift is in this record.
  bool paid = false;
};

/// A slot for one of the bonuses that can be chosen before a level.
struct UserBonusData {
  ItemsTypes type = ItemsTypes::NONE;
  int num = 0;
  /// Chosen for the next level.
  bool isUsed = false;
  int64_t unlimitedUntil = 0;

  bool IsUnlimited() const;

  /// Its icons, from the configuration; null when that has no slot of this type.
  SpritePtr EnabledIcon() const;
  SpritePtr DisabledIcon() const;
  SpritePtr UnlimitedIcon() const;
};

/// What the settings popup switches. A volume is 0 or 1.
struct UserSettingOOP {
  int sound_vfx_volume = 1;
  int music_volume = 1;
  bool is_vibration = true;
  bool is_noti = true;
  int version_code = 0;
  std::string version_name = "0.0.0";
};

/// One entry of a leaderboard.
struct UserLeaderBoardOOP {
  std::string id;
  std::string user_id;
  int gold_score = 0;
  int star_score = 0;
  int level_score = 0;
  std::string name_display;
  std::string avatar;
  int ranking = 0;
  int64_t timestamp = 0;
};

enum class RewardType { Furniture, Gold, Exp, Gem, Stamina, Star };
enum class RewardSource { Buy, Fundamental, Mission, WinMatch3 };

/// A reward that has been earned and not yet granted.
struct RewardDataOOP {
  /// For furniture, its id in the catalogue.
  std::string id;
  RewardType type = RewardType::Furniture;
  RewardSource source = RewardSource::WinMatch3;
  int quantity = 1;
};

/// The pending rewards.
struct UserRewardDataOOP {
  int exp_gain = 0;
  int gold_gain = 0;
  int star_gain = 0;
  int stamina_gain = 0;
  std::vector<RewardDataOOP> listRewardItem;
};

/// All of a player's progress.
struct UserDataOOP {
  std::string deviceId;
  std::string userId;
  std::string username;
  std::string nameDisplay;
  int exp = 0;
  int level = 0;
  int gold = 0;
  int star = 0;
  /// Pays for spins of the lucky wheel.
  int cheese = 0;
  /// The running number of the newest piece of furniture.
  int lastUserFurnID = 0;
  std::string avatar;
  /// When unlimited lives end.
  int64_t unlimitedLive = 0;
  int unlockChapterIndex = 1;
  bool canSpinFree = false;
  /// As last worked out from `liveFullAt`.
  int lives = 0;
  /// When all lives are back.
  int64_t liveFullAt = 0;
  /// Seconds until the next life.
  float liveRecoveryTimeRemain = 0;
  int64_t nextFreeLuckyWheelChance = 0;
  /// One for each chapter reached, in their order.
  std::vector<RoomData> rooms;
  UserLeaderBoardOOP userLeaderBoard;
  /// Rocket, bomb and rainbow, in that order.
  std::vector<UserBonusData> bonusData;
  std::vector<UserBoosterData> boosterData;
  std::vector<UserFurniturePtr> listFurniture;
  UserRewardDataOOP userRewardData;
  UserSettingOOP settings;
  /// Purchases whose rewards are in this record, for as long as the store still has them pending.
  std::vector<std::string> grantedPayments;
  /// Rank rewards in this record whose notifications the back-end may not have marked read yet,
  /// each as the player's id, ":" and the notification's id.
  std::vector<std::string> grantedRankRewards;
  std::optional<ExpansionAsked> expansionAsked;
  /// One for each player and environment that has claimed a daily gift on this device, as the
  /// record's player changes with a login while a claim of another may still be unsettled.
  std::vector<DailyClaimAsked> dailyClaimsAsked;

  /// The first entry of that type, or null. A screen keeps the type and asks again at each use,
  /// which stays safe when the record is replaced.
  UserBoosterData* FindBooster(BoostType type);
  UserBonusData* FindBonus(ItemsTypes type);
};

/// Where the player stands in the daily-login calendar. The back-end keeps it.
struct DailyLogin {
  int64_t timestampEndToday = 0;
  int dayLogin = 0;
  /// Today's reward can still be claimed.
  bool isReceiveReward = false;
};

}  // namespace lunora::inline foundation
