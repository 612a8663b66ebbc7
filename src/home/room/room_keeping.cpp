/*
 * Checks placed furniture against the room of its own chapter, taken from the record passed in and
 * not from the current room, and clears `isPlaced` where a piece does not fit.
 */
#include "home/room/room_keeping.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/config/game_data_manager.h"
#include "foundation/player/stash_utils.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/util/utils.h"
#include "home/room/placement.h"

namespace lunora::home {
namespace {

/// As the player's record reads the size of the current room.
RoomSize SizeOf(const RoomData& room) {
  const int largest = GameDataManager::Instance()->GameConfig.largestRoomSide;
  return {std::min(room.floorHeight, largest), std::min(room.floorWidth, largest), room.wallHeight};
}

bool StandsWithin(const UserFurnitureOOP& piece, RoomSize room) {
  const bool onWall = Utils::CheckLayerBelongWallLayer(piece.FurnData()->layer);
  // One cell outside is enough to fail the whole piece.
  return std::ranges::all_of(FootprintOf(piece, piece.position).Cells(), [&](Cell cell) {
    return onWall ? room.WallContains(cell) : room.FloorContains(cell);
  });
}

}  // namespace

void StorePiecesOutsideTheirRooms(UserDataOOP& record) {
  for (const UserFurniturePtr& piece : record.listFurniture) {
    const int chapter = piece->placedInChapter;
    // The catalogue entry is tested before its layer is read here and in `StandsWithin`.
    if (!piece->isPlaced || !piece->FurnData() || !IsMovable(piece->FurnData()->layer)) continue;
    // A piece whose chapter has no room is left as it is, and the index below stays in range.
    if (chapter < 0 || chapter >= std::ssize(record.rooms)) continue;
    if (StandsWithin(*piece, SizeOf(record.rooms[chapter]))) continue;
    Log::Warn("{} stands outside its room -> To storage",
              StashUtils::HideDeviceId(piece->idUserFurn));
    piece->isPlaced = false;
  }
}

}  // namespace lunora::home
