// The player's furniture and rooms.

#include <fmt/format.h>

#include "foundation/config/game_data_manager.h"
#include "foundation/player/user_data_json.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/util/json_read.h"
#include "foundation/util/saturate.h"

namespace lunora::inline foundation {
namespace {

constexpr int kNewRoomWallHeight = 10;
/// More than any purchase or reward; it keeps a damaged number from filling the memory.
constexpr int kMaxPiecesAtOnce = 1000;

}  // namespace

void UserDataManager::AddNewFurnitureById(std::string_view id, int quantity) {
  const FurniturePtr entry = GameDataManager::Instance()->GameConfigData.FindFurniture(id);
  // One lookup serves all the pieces, and an unknown id ends the loop before its first round. A
  // quantity of 0 or less adds nothing, and 5000 adds 1000.
  for (int i = 0; entry && i < std::min(quantity, kMaxPiecesAtOnce); ++i) {
    AddNewFurniture(std::make_shared<UserFurnitureOOP>(UserFurnitureOOP{.id = entry->id}));
  }
}

void UserDataManager::AddNewFurniture(UserFurniturePtr userFurn) {
  // Replaces whatever piece id was there. The pointer must not be null, and a caller that keeps
  // its own copy shares the piece with the record.
  userFurn->idUserFurn = GetNextUserFurnID();
  UserData.listFurniture.push_back(std::move(userFurn));
}

std::string UserDataManager::GetNextUserFurnID() {
  // Raised before use, so each call spends a number: with a last number of 4 and device "abc", the
  // id is "abc_5".
  UserData.lastUserFurnID = SaturatingAdd(UserData.lastUserFurnID, 1);
  return fmt::format("{}_{}", UserData.deviceId, UserData.lastUserFurnID);
}

void UserDataManager::CreateChapter(std::string_view json) {
  // The reply is parsed and read in full before push_back runs, so a throw leaves the list as it
  // was. The new room goes last, where ChapterReached looks for it.
  UserData.rooms.push_back(ReadRoom(JsonRead::Parse(json).at("data")));
}

int UserDataManager::ChapterReached() const {
  return UserData.rooms.empty() ? 0 : UserData.rooms.back().chapterId;
}

bool UserDataManager::HasCurrentRoom() const {
  // UpdateCurrentChapter stores any index unchecked, so both ends are tested here: with two rooms,
  // 0 and 1 pass, -1 and 2 do not.
  return currentChapter_ >= 0 && currentChapter_ < std::ssize(UserData.rooms);
}

int UserDataManager::FloorLength() const {
  const GameConfigSO& config = GameDataManager::Instance()->GameConfig;
  if (!HasCurrentRoom()) return config.firstRoomSide;
  // The length is kept in the room's floorHeight. The cap applies on reading only; SetFloorLength
  // stores the number as given.
  return std::min(UserData.rooms[currentChapter_].floorHeight, config.largestRoomSide);
}

int UserDataManager::FloorWidth() const {
  const GameConfigSO& config = GameDataManager::Instance()->GameConfig;
  if (!HasCurrentRoom()) return config.firstRoomSide;
  return std::min(UserData.rooms[currentChapter_].floorWidth, config.largestRoomSide);
}

int UserDataManager::WallHeight() const {
  return HasCurrentRoom() ? UserData.rooms[currentChapter_].wallHeight : kNewRoomWallHeight;
}

void UserDataManager::SetFloorLength(int cells) {
  if (HasCurrentRoom()) UserData.rooms[currentChapter_].floorHeight = cells;
}

void UserDataManager::SetFloorWidth(int cells) {
  if (HasCurrentRoom()) UserData.rooms[currentChapter_].floorWidth = cells;
}

bool UserDataManager::MaxExpand() const {
  // FloorLength is already capped, so a longer stored floor compares as equal to the largest side.
  return FloorLength() >= GameDataManager::Instance()->GameConfig.largestRoomSide;
}

}  // namespace lunora::inline foundation
