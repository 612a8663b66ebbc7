#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "foundation/config/rewards.h"
#include "foundation/frame/singleton.h"
#include "foundation/player/user_data.h"

namespace lunora::inline foundation {

/// Owns the player's record, and the operations that change it. None of them saves: the online
/// part saves at set moments, and soon after any change between them.
class UserDataManager : public Singleton<UserDataManager> {
 public:
  UserDataOOP UserData;
  foundation::DailyLogin DailyLogin;
  /// Chests won since the last login, until the home has shown them.
  std::vector<RankRewardNotification> userRankRewardData;
  /// The level being played still allows one continue.
  bool canBuyMoves = true;
  /// 1 from the start of a level until it is won or an offer has been shown.
  int showIAP = 0;
  /// The login screen's once-a-run loading has been done.
  bool loadAsset = false;
  /// The room needs rebuilding; raised by `UpdateFurniture`.
  Signal<> furnitureUpdated;
  /// Heard by every save, in the copy of the record that it writes: a screen that has part of the
  /// record half changed puts that part back there as it stood.
  Signal<UserDataOOP&> savingRecord;

  /// The record as every save writes it, on the device and to the back-end.
  UserDataOOP RecordAsSaved() const;

  bool IsLogin() const { return isLogin_; }
  /// Logging out writes the local save.
  void SetIsLogin(bool isLogin);

  /// The display name, or the user id when there is none.
  const std::string& UserName() const;
  void SetUserName(std::string name) { UserData.nameDisplay = std::move(name); }

  int Level() const { return std::max(UserData.level, 1); }
  void SetLevel(int level) { UserData.level = level; }

  // Currencies. Adding raises the currency's event; spending is adding a negative amount, and it is
  // for the caller to see that there is enough.
  int Gold() const { return UserData.gold; }
  int Star() const { return UserData.star; }
  void SetGold(int gold) { UserData.gold = gold; }
  void SetStar(int star) { UserData.star = star; }
  void AddGold(int value);
  void AddStar(int value);
  void AddCheese(int value);

  /// Whether there is cheese for a spin of the wheel, or a free one is due.
  bool CanSpin() const;

  // Lives.
  /// Brings the record's `lives` up to date, then calls `callback`.
  void CalculateLiveRecoveryTime(const Action& callback = {});
  void SpendLive();
  void AddLives(int lives);
  /// When unlimited lives end.
  int64_t UnlimitedLives() const { return UserData.unlimitedLive; }
  void SetUnlimitedLives(int64_t until) { UserData.unlimitedLive = until; }
  void AddUnlimitedLives(int64_t seconds);
  bool IsUnlimitedLives() const;

  // Rewards.
  /// Grants them in order. One of an unknown kind is logged and ends the grant.
  void AddReward(const std::vector<BonusReward>& rewards);
  void AddFurnitureReward(const std::vector<FurnitureReward>& rewards);
  /// Writes the count and the choice of `bonus` to the slot of its type.
  void UpdateBonusData(const UserBonusData& bonus);
  /// Books a reward for `DoAddListRewardItemToUserData` to grant.
  void AddOneRewardToListTemp(RewardDataOOP data);
  void DoAddListRewardItemToUserData();

  /// The store product to offer at home; empty for none.
  std::string IAPOffer() const;

  // Furniture.
  /// Adds nothing when the catalogue has no such id.
  void AddNewFurnitureById(std::string_view id, int quantity);
  void AddNewFurniture(UserFurniturePtr userFurn);
  std::string GetNextUserFurnID();
  void UpdateFurniture() { furnitureUpdated(); }

  // Rooms.
  /// Adds the room in the back-end's reply. Throws, changing nothing, when that cannot be read.
  void CreateChapter(std::string_view json);
  /// The index of the room shown at home.
  int CurrentChapter() const { return currentChapter_; }
  void UpdateCurrentChapter(int index) { currentChapter_ = index; }
  /// The chapter of the newest room; 0 while there is none.
  int ChapterReached() const;

  // The current room's size in cells. Without such a room, that of a new one.
  int FloorLength() const;
  int FloorWidth() const;
  int WallHeight() const;
  void SetFloorLength(int cells);
  void SetFloorWidth(int cells);
  /// The room cannot grow further.
  bool MaxExpand() const;

 private:
  bool HasCurrentRoom() const;

  bool isLogin_ = false;
  int currentChapter_ = 0;
};

}  // namespace lunora::inline foundation
