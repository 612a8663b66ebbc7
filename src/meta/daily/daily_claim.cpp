#include "meta/daily/daily_claim.h"

#include <algorithm>

#include "foundation/config/game_data_manager.h"
#include "foundation/frame/environment.h"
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

bool IsOfPlayer(const DailyClaimAsked& claim, const UserDataOOP& record) {
  return claim.userId == record.userId && claim.environment == GameConstants::typeEndpoint();
}

/// The note of the record's player; null for none.
DailyClaimAsked* NoteOf(UserDataOOP& record) {
  const auto note =
      std::ranges::find_if(record.dailyClaimsAsked,
                           [&](const DailyClaimAsked& claim) { return IsOfPlayer(claim, record); });
  return note == record.dailyClaimsAsked.end() ? nullptr : &*note;
}

/// Notes `claim` for the record's player, in place of that player's last one. The notes of the
/// others wait for their players to come back.
void Note(UserDataOOP& record, const DailyClaimAsked& claim) {
  if (DailyClaimAsked* noted = NoteOf(record)) {
    *noted = claim;
  } else {
    record.dailyClaimsAsked.push_back(claim);
  }
}

bool IsSameClaim(const DailyClaimAsked& one, const DailyClaimAsked& other) {
  return one.userId == other.userId && one.environment == other.environment &&
         one.day == other.day && one.dayEnd == other.dayEnd;
}

/// The gift and the note that it has been paid go into the record together, and straight to the
/// disk: the back-end has counted the claim, so the gift cannot wait for the next pause.
void Pay(DailyClaimAsked claim, const DailyRewardPack& pack) {
  UserDataManager& player = Player();
  claim.paid = true;
  Note(player.UserData, claim);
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
  const DailyClaimAsked claim{.userId = record.userId,
                              .environment = GameConstants::typeEndpoint(),
                              .day = state.dayLogin,
                              .dayEnd = state.timestampEndToday};
  const std::optional<DailyRewardPack> pack = PackOf(claim.day);
  if (!pack) return onRefused();

  // A claim that has been paid stays noted as paid, so that its being refused as a repeat cannot
  // make the calendar's look pay it again.
  const std::vector<DailyClaimAsked> before = record.dailyClaimsAsked;
  const DailyClaimAsked* noted = NoteOf(record);
  if (!noted || !noted->paid || !IsSameClaim(*noted, claim)) Note(record, claim);
  // The note is on the disk before the back-end hears of the claim, or a game killed before the
  // answer would lose the gift for good. The back-end keeps no copy of it.
  if (!online::ServerRecord::Instance()->SaveDataPref()) {
    record.dailyClaimsAsked = before;
    return onRefused();
  }

  const auto paid = [claim, pack = *pack, onPaid, onRefused] {
    // After a logout the next login replaces the record, perhaps by another player's; the note in
    // the save pays it once its player is back.
    if (!Player().IsLogin() || !IsOfPlayer(claim, Player().UserData)) return onRefused();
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
  const DailyLogin& state = player.DailyLogin;
  // Before the login has read the calendar and the record, neither can be believed.
  if (!player.IsLogin() || state.timestampEndToday == 0) return {};
  const DailyClaimAsked* found = NoteOf(player.UserData);
  if (!found || found->paid) return {};
  const DailyClaimAsked noted = *found;
  // The calendar stays on a day until that day is claimed, so a claim is uncounted for as long as
  // its day is still offered.
  if (state.isReceiveReward && state.dayLogin == noted.day) return {};
  const std::optional<DailyRewardPack> pack = PackOf(noted.day);
  if (pack) Pay(noted, *pack);
  return pack;
}

std::vector<RewardDisplayItem> ContentsOf(const DailyRewardPack& pack) {
  std::vector<FurnitureReward> furniture;
  if (!pack.furnitureId.empty()) furniture.push_back({.furnitureId = pack.furnitureId, .value = 1});
  return DisplayListOf(RewardsOf(pack), furniture, /*gold=*/0);
}

}  // namespace lunora::meta
