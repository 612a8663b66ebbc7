/*
 * Works out what a level is worth and moves it between the level and the player's record.
 * `RecordWin` makes all its changes first and saves last, so that one save holds the new level,
 * the furniture and the gold owed. The score posted and the gold owed both come from
 * `ScoreForWin`, so they change together.
 */
#include "match3/level/level_records.h"

#include "foundation/config/game_data_manager.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/util/saturate.h"
#include "match3/level/win_gold.h"
#include "online/network/network_manager.h"
#include "online/record/server_record.h"

namespace lunora::match3 {
namespace {

constexpr int64_t kScorePerLevel = 10;
constexpr int64_t kScorePerMoveLeft = 100;
constexpr int kFirstLevelGift = 100;

}  // namespace

std::vector<UserBonusData> ChosenBonuses() {
  // A copy, so that dropping the unused bonuses leaves the player's own list whole.
  std::vector<UserBonusData> chosen = UserDataManager::Instance()->UserData.bonusData;
  std::erase_if(chosen, [](const UserBonusData& bonus) { return !bonus.isUsed; });
  return chosen;
}

void RefundBonuses() {
  for (UserBonusData bonus : ChosenBonuses()) {
    bonus.isUsed = false;
    // An unlimited bonus has no count to restore, and is only unmarked.
    if (!bonus.IsUnlimited()) bonus.num = SaturatingAdd(bonus.num, 1);
    UserDataManager::Instance()->UpdateBonusData(bonus);
  }
}

void SaveSpend() {
  online::ServerRecord::Instance()->Save();
}

void SaveLevelEnd() {
  online::ServerRecord::Instance()->Save();
}

int ScoreForWin(int level, int moveLeft) {
  // The 64-bit constants make the sum 64-bit, and it is clamped to `int` only at the end. Level 12
  // with 5 left gives 120 + 500 = 620.
  return Saturate<int>(level * kScorePerLevel + moveLeft * kScorePerMoveLeft);
}

int GoldForWin(int level, int moveLeft) {
  // Level 1 with 3 left scores 310 and pays 410; from level 2 on the two are equal.
  return SaturatingAdd(ScoreForWin(level, moveLeft), level < 2 ? kFirstLevelGift : 0);
}

const FurnitureReward* RewardOfLevel(int level) {
  const auto& rewards = GameDataManager::Instance()->GameConfigData.rewardInLevel;
  const auto reward = std::ranges::find(rewards, level, &FurnitureReward::level);
  // Points into the config's own list, so it must not be kept across a change of that list.
  return reward == rewards.end() ? nullptr : &*reward;
}

void RecordWin(int level, int moveLeft) {
  UserDataManager& player = *UserDataManager::Instance();
  player.SetLevel(SaturatingAdd(level, 1));
  player.showIAP = 0;
  if (const FurnitureReward* reward = RewardOfLevel(level)) {
    player.AddNewFurnitureById(reward->furnitureId, reward->value);
  }
  WinGold::Owe(GoldForWin(level, moveLeft));
  online::NetworkManager::Instance()->CallAPIUpdateLeaderBoard(ScoreForWin(level, moveLeft), 1);
  SaveLevelEnd();
}

}  // namespace lunora::match3
