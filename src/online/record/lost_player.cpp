#include "online/record/lost_player.h"

#include "online/record/new_server_player.h"
#include "online/record/record_environment.h"

namespace lunora::online::LostPlayer {
namespace {

/// What only playing earns: a new player's record on either side has none of it.
bool HoldsProgress(const UserDataOOP& record) {
  return record.level > 1 || record.gold > 0 || record.star > 0 || record.cheese > 0 ||
         !record.listFurniture.empty() || record.rooms.size() > 1;
}

}  // namespace

bool IsLost(const UserDataOOP& record) {
  return NewServerPlayer::IsMet() && RecordEnvironment::IsInUse() && HoldsProgress(record);
}

void KeepOverBlank(UserDataOOP& record, const UserDataOOP& blank) {
  record.deviceId = blank.deviceId;
  record.userId = blank.userId;
  for (RoomData& room : record.rooms) room.userId = blank.userId;
  // Asked of the player that was lost, it can never be answered.
  record.expansionAsked.reset();
}

}  // namespace lunora::online::LostPlayer
