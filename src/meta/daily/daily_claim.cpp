#include "meta/daily/daily_claim.h"

#include "foundation/config/game_data_manager.h"
#include "foundation/player/user_data_manager.h"
#include "meta/daily/daily_rules.h"
#include "online/network/network_manager.h"
#include "online/network/replies.h"
#include "online/record/server_record.h"

namespace lunora::meta {
namespace {

UserDataManager& Player() {
  return *UserDataManager::Instance();
}

std::optional<DailyRewardPack> PackOf(int day) {
  const auto& packs = GameDataManager::Instance()->GameConfigData.dailyLogin;
  if (day < 0 || day >= std::ssize(packs)) return std::nullopt;
  return packs[day];
}

bool IsSameClaim(const DailyClaimAsked& one, const DailyClaimAsked& other) {
  return one.userId == other.userId && one.day == other.day && one.dayEnd == other.dayEnd;
}

/// The gift and the note that it has been paid go into the record together, and straight to the
/// disk: the back-end has counted the claim, so the gift cannot wait for the next pause.
void Pay(DailyClaimAsked claim, const DailyRewardPack& pack) {
  UserDataManager& player = Player();
  claim.paid = true;
  player.UserData.dailyClaimAsked = claim;
  player.UserData.canSpinFree = true;
  player.AddReward(RewardsOf(pack));
  if (!pack.furnitureId.empty()) player.AddNewFurnitureById(pack.furnitureId, 1);
  online::ServerRecord::Instance()->Save();
}

void KeepDailyLogin(const std::string& data) {
  if (const auto state = online::ReadDailyLogin(data)) Player().DailyLogin = *state;
}

/// A claim that failed may still have been counted, its answer lost on the way: the calendar tells.
Routine LookAgain(Action onPaid, Action onRefused) {
  co_await online::NetworkManager::Instance()->CallAPILoginDaily(KeepDailyLogin);
  SettleDailyClaim() ? onPaid() : onRefused();
}

}  // namespace

void ClaimDailyGift(Action onPaid, Action onRefused) {
  UserDataOOP& record = Player().UserData;
  const DailyLogin& state = Player().DailyLogin;
  const DailyClaimAsked claim{
      .userId = record.userId, .day = state.dayLogin, .dayEnd = state.timestampEndToday};
  const std::optional<DailyRewardPack> pack = PackOf(claim.day);
  if (!pack) return onRefused();

  // A claim that has been paid stays noted as paid, so that its being refused as a repeat cannot
  // make the calendar's look pay it again.
  const std::optional<DailyClaimAsked> before = record.dailyClaimAsked;
  if (!before || !before->paid || !IsSameClaim(*before, claim)) record.dailyClaimAsked = claim;
  // The note is on the disk before the back-end hears of the claim, or a game killed before the
  // answer would lose the gift for good. The back-end keeps no copy of it.
  if (!online::ServerRecord::Instance()->SaveDataPref()) {
    record.dailyClaimAsked = before;
    return onRefused();
  }

  const auto paid = [claim, pack = *pack, onPaid, onRefused] {
    // After a logout the next login replaces the record; the note in the save pays it then.
    if (!Player().IsLogin()) return onRefused();
    Pay(claim, pack);
    onPaid();
  };
  const auto failed = [onPaid, onRefused] {
    online::NetworkManager::Instance()->StartRoutine(LookAgain(onPaid, onRefused));
  };
  online::NetworkManager::Instance()->CallAPIGetDailyLogin(paid, failed);
}

std::optional<DailyRewardPack> SettleDailyClaim() {
  UserDataManager& player = Player();
  const std::optional<DailyClaimAsked>& noted = player.UserData.dailyClaimAsked;
  const DailyLogin& state = player.DailyLogin;
  // Before the login has read the calendar and the record, neither can be believed.
  if (!player.IsLogin() || state.timestampEndToday == 0 || !noted || noted->paid) return {};
  if (noted->userId != player.UserData.userId) {
    player.UserData.dailyClaimAsked.reset();
    return {};
  }
  // The calendar stays on a day until that day is claimed, so a claim is uncounted for as long as
  // its day is still offered.
  if (state.isReceiveReward && state.dayLogin == noted->day) return {};
  const std::optional<DailyRewardPack> pack = PackOf(noted->day);
  if (pack) Pay(*noted, *pack);
  return pack;
}

std::vector<RewardDisplayItem> ContentsOf(const DailyRewardPack& pack) {
  std::vector<FurnitureReward> furniture;
  if (!pack.furnitureId.empty()) furniture.push_back({.furnitureId = pack.furnitureId, .value = 1});
  return DisplayListOf(RewardsOf(pack), furniture, /*gold=*/0);
}

}  // namespace lunora::meta
