#include "online/record/lost_player.h"

#include <algorithm>

#include "online/record/new_server_player.h"
#include "online/record/record_environment.h"

namespace lunora::online::LostPlayer {
namespace {

/// More of a bonus or a booster than the new player starts with, or a bonus unlimited for longer.
bool HoldsMoreItems(const UserDataOOP& record, UserDataOOP blank) {
  for (const UserBonusData& slot : record.bonusData) {
    const UserBonusData* start = blank.FindBonus(slot.type);
    if (slot.num > (start ? start->num : 0)) return true;
    if (slot.unlimitedUntil > (start ? start->unlimitedUntil : 0)) return true;
  }
  return std::ranges::any_of(record.boosterData, [&](const UserBoosterData& booster) {
    const UserBoosterData* start = blank.FindBooster(booster.boostType);
    return booster.num > (start ? start->num : 0);
  });
}

/// What only playing or paying earns: the new player that the back-end makes has none of it.
bool HoldsProgress(const UserDataOOP& record, const UserDataOOP& blank) {
  return record.level > 1 || record.gold > 0 || record.star > 0 || record.cheese > 0 ||
         !record.listFurniture.empty() || record.rooms.size() > 1 ||
         HoldsMoreItems(record, blank) || record.unlimitedLive > blank.unlimitedLive ||
         !record.grantedPayments.empty();
}

}  // namespace

bool IsLost(const UserDataOOP& record, const UserDataOOP& blank) {
  return NewServerPlayer::IsMet() && RecordEnvironment::IsInUse() && HoldsProgress(record, blank);
}

void KeepOverBlank(UserDataOOP& record, const UserDataOOP& blank) {
  record.deviceId = blank.deviceId;
  record.userId = blank.userId;
  for (RoomData& room : record.rooms) room.userId = blank.userId;
  // Asked of the player that was lost, it can never be answered.
  record.expansionAsked.reset();
}

}  // namespace lunora::online::LostPlayer
