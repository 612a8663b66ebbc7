/*
 * Changes the player's record in place. AddGold, AddStar and AddCheese go through AddCurrency,
 * which stores the sum and raises an event, while lives are worked out by Lives from the game
 * config and the current Unix time. AddReward sends each reward down one of these paths by its
 * kind, or to GrantItem when the kind has no case of its own. Booked rewards wait in the record
 * until DoAddListRewardItemToUserData takes them all out.
 */
#include "foundation/player/user_data_manager.h"

#include "engine/core/log.h"
#include "foundation/config/game_data_manager.h"
#include "foundation/frame/event_manager.h"
#include "foundation/hud/hud_manager.h"
#include "foundation/player/item_grants.h"
#include "foundation/player/lives.h"
#include "foundation/player/offer_choice.h"
#include "foundation/player/stash_utils.h"
#include "foundation/util/helper.h"
#include "foundation/util/saturate.h"

namespace lunora::inline foundation {
namespace {

const GameConfigSO& Config() {
  return GameDataManager::Instance()->GameConfig;
}

void AddCurrency(int& balance, int amount, EventName event) {
  // Stored before the event, so that listeners read the new balance. With 100 gold and -30, 70 is
  // stored and the event carries -30, the change and not the balance.
  balance = SaturatingAdd(balance, amount);
  EventManager::TriggerEvent(event, {{EventManager::kAmount, amount}});
}

}  // namespace

UserDataOOP UserDataManager::RecordAsSaved() const {
  UserDataOOP saved = UserData;
  // Listeners are handed the copy, so a field that they set back reaches the save and not the live
  // record.
  savingRecord(saved);
  return saved;
}

void UserDataManager::SetIsLogin(bool isLogin) {
  isLogin_ = isLogin;
  if (!isLogin) StashUtils::SaveDataFildAndPref();
}

// The reference points into UserData, so it must not be kept past a change of the name.
const std::string& UserDataManager::UserName() const {
  return UserData.nameDisplay.empty() ? UserData.userId : UserData.nameDisplay;
}

void UserDataManager::AddGold(int value) {
  if (value == 0) return;
  Log::Info("Add Gold: {}", value);
  AddCurrency(UserData.gold, value, EventName::UserChangeGold);
}

void UserDataManager::AddStar(int value) {
  if (value == 0) return;
  Log::Info("Add Star: {}", value);
  AddCurrency(UserData.star, value, EventName::UserChangeStar);
}

void UserDataManager::AddCheese(int value) {
  if (value != 0) AddCurrency(UserData.cheese, value, EventName::UserChangeCheese);
}

bool UserDataManager::CanSpin() const {
  return UserData.cheese > 0 || Helper::CurrentUnixSeconds() >= UserData.nextFreeLuckyWheelChance;
}

void UserDataManager::CalculateLiveRecoveryTime(const Action& callback) {
  Lives::Recompute(UserData, Config(), Helper::CurrentUnixSeconds());
  if (callback) callback();
}

void UserDataManager::SpendLive() {
  // Read first because Spend changes the record: the log gives the count before the spending.
  const int before = UserData.lives;
  if (Lives::Spend(UserData, Config(), Helper::CurrentUnixSeconds())) Log::Info("{}", before);
}

void UserDataManager::AddLives(int lives) {
  Lives::Add(UserData, Config(), Helper::CurrentUnixSeconds(), lives);
  if (const auto hud = HUDManager::Instance()) hud->LiveHandle();
}

void UserDataManager::AddUnlimitedLives(int64_t seconds) {
  Lives::AddUnlimited(UserData, Helper::CurrentUnixSeconds(), seconds);
}

bool UserDataManager::IsUnlimitedLives() const {
  return Lives::AreUnlimited(UserData, Helper::CurrentUnixSeconds());
}

void UserDataManager::AddReward(const std::vector<BonusReward>& rewards) {
  for (const BonusReward& reward : rewards) {
    switch (reward.typePlay) {
      case RewardGroupType::Gold:
        AddGold(reward.value);
        break;
      case RewardGroupType::Heart:
        AddLives(reward.value);
        break;
      case RewardGroupType::Cheese:
        // Does not pass through AddCheese, so UserChangeCheese is not raised; the HUD's text is
        // refreshed directly instead.
        UserData.cheese = SaturatingAdd(UserData.cheese, reward.value);
        if (const auto hud = HUDManager::Instance()) hud->SetCheeseText();
        break;
      default:
        if (!GrantItem(UserData, reward, Helper::CurrentUnixSeconds())) {
          // Earlier rewards stay granted: of 50 gold, an unknown kind and a heart, the gold is
          // kept and the heart is not given.
          return Log::Error("There is no reward of kind {}", static_cast<int>(reward.typePlay));
        }
    }
  }
}

void UserDataManager::AddFurnitureReward(const std::vector<FurnitureReward>& rewards) {
  for (const FurnitureReward& reward : rewards)
    AddNewFurnitureById(reward.furnitureId, reward.value);
}

void UserDataManager::UpdateBonusData(const UserBonusData& bonus) {
  // Without a slot of that type nothing changes. The count is replaced, not added to: 3 in the
  // slot and 2 in the bonus leave 2.
  if (UserBonusData* slot = UserData.FindBonus(bonus.type)) {
    slot->num = bonus.num;
    slot->isUsed = bonus.isUsed;
  }
}

void UserDataManager::AddOneRewardToListTemp(RewardDataOOP data) {
  UserData.userRewardData.listRewardItem.push_back(std::move(data));
}

void UserDataManager::DoAddListRewardItemToUserData() {
  // The list is emptied before the first grant, so a reward booked by a listener of the currency
  // events waits for the next call instead of changing the list under the loop.
  for (const RewardDataOOP& reward : std::exchange(UserData.userRewardData.listRewardItem, {})) {
    if (reward.type == RewardType::Furniture) AddNewFurnitureById(reward.id, reward.quantity);
    if (reward.type == RewardType::Gold) AddGold(reward.quantity);
    if (reward.type == RewardType::Star) AddStar(reward.quantity);
  }
}

std::string UserDataManager::IAPOffer() const {
  // The lives are passed as they stand; nothing here brings them up to date first.
  return ChooseOffer(GameDataManager::Instance()->GameConfigData.listPlan, showIAP > 0,
                     UserData.lives);
}

}  // namespace lunora::inline foundation
