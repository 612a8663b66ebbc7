/*
 * Translates the player's record from and to the back-end's JSON. ReadServerRecord lays a reply
 * over a copy of the local record, with ReadPiece and ReadItems for the lists, and the three
 * builders make the bodies of the separate uploads. The back-end knows a bonus by the place of its
 * slot in bonusData, so the order of kSlotKeys, the reader and the builders must stay in step.
 */
#include "online/record/record_json.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "foundation/player/user_data_json.h"
#include "foundation/util/helper.h"
#include "foundation/util/saturate.h"
#include "online/network/api_response.h"
#include "online/network/try_read.h"

namespace lunora::online {
namespace {

using JsonRead::Get;
using JsonRead::Json;

/// The keys of the bonus slots' unlimited periods, by slot.
constexpr std::array kSlotKeys{"rocket", "bomb", "rainbow"};

UserFurniturePtr ReadPiece(const Json& piece) {
  // The text has the form that FurnitureDataServer writes, such as "(3, 0, -2)".
  const Cell position = Helper::StringToCell(Get<std::string>(piece, "position"));
  // Any other direction reads as left.
  const bool onRightWall = Get<std::string>(piece, "wallDirection") == "right";
  return std::make_shared<UserFurnitureOOP>(
      UserFurnitureOOP{.id = Get<std::string>(piece, "furnitureId"),
                       .idUserFurn = Get<std::string>(piece, "idUserFurniture"),
                       .position = WithinReach(position),
                       .currentColor = Get<std::string>(piece, "currentColor"),
                       .currentRotation = Get<int>(piece, "currentRotation"),
                       .isPlaced = Get<bool>(piece, "isPlaced"),
                       .placedInChapter = Get<int>(piece, "chapterId"),
                       .wallDirection = onRightWall ? WallDirection::Right : WallDirection::Left});
}

void ReadItems(const Json& items, const Json* unlimited, UserDataOOP& record) {
  // Quantities are added up below, so the local counts must go first: 5 held here and 5 in the
  // reply would otherwise make 10.
  for (UserBonusData& slot : record.bonusData) slot.num = 0;
  for (UserBoosterData& booster : record.boosterData) booster.num = 0;

  // A type indexes both the slots and their keys, so it must fit the shorter list: with four slots
  // and three keys, only 0 to 2 are accepted.
  const auto slots = std::min(std::ssize(record.bonusData), std::ssize(kSlotKeys));
  for (const Json& item : JsonRead::Array(items)) {
    const auto kind = Get<RewardGroupType>(item, "typePlay");
    const int type = Get<int>(item, "typeItem");
    const int quantity = Get<int>(item, "quantity");
    if (kind == RewardGroupType::Booster) {
      UserBoosterData* booster = record.FindBooster(static_cast<BoostType>(type));
      // A type that the record has no booster for is skipped, and one listed twice, as 2 and 3,
      // counts as 5.
      if (booster) booster->num = SaturatingAdd(booster->num, quantity);
    } else if (kind == RewardGroupType::Bonus && type >= 0 && type < slots) {
      UserBonusData& slot = record.bonusData[type];
      slot.num = SaturatingAdd(slot.num, quantity);
      // With no periods in the reply, a listed slot loses the one it had.
      slot.unlimitedUntil = unlimited ? Get<int64_t>(*unlimited, kSlotKeys[type]) : 0;
    }
  }
}

Body ItemBody(RewardGroupType kind, int64_t type, int quantity) {
  return {{"typePlay", kind}, {"typeItem", type}, {"quantity", quantity}};
}

}  // namespace

std::optional<UserDataOOP> ReadServerRecord(std::string_view reply, UserDataOOP local) {
  // `record` is this function's own copy, so a throw halfway leaves the caller's record as it was.
  return TryRead("record", [reply, &record = local] {
    const Json data = APIResponse::Data(reply);
    record.deviceId = Get<std::string>(data, "device");
    record.userId = Get<std::string>(data, "userId");
    record.nameDisplay = JsonRead::GetOr<std::string>(data, "nameDisplay");
    record.exp = Get<int>(data, "exp");
    record.level = Get<int>(data, "level");
    record.gold = Get<int>(data, "gold");
    record.star = Get<int>(data, "star");
    // Read whole: cut to 32 bits, every instant after January 2038 would read as that month.
    record.liveFullAt = Get<int64_t>(data, "liveFullAt");
    record.lastUserFurnID = Get<int>(data, "lastUserFurnID");

    const Json* unlimited = JsonRead::Find(data, "unlimited");
    // A reply without the periods leaves the local one for lives in place.
    if (unlimited) record.unlimitedLive = Get<int64_t>(*unlimited, "lives");
    // Every piece is a new object, so pointers to the old pieces no longer match the record's;
    // KeepPiecesThatAgree can put the old ones back.
    record.listFurniture = JsonRead::List(data.at("furniture"), ReadPiece);
    record.userRewardData = {};
    ReadItems(data.at("items"), unlimited, record);
    record.rooms = JsonRead::List(data.at("rooms"), ReadRoom);
    return record;
  });
}

// Leaves out the items and the furniture, which have bodies of their own.
Body UpdateUserDataServer(const UserDataOOP& record) {
  Body unlimited = {{"lives", record.unlimitedLive}};
  for (std::size_t slot = 0; slot < kSlotKeys.size(); ++slot) {
    // Each key is sent even when the record has fewer slots, with 0 for the missing ones.
    unlimited[kSlotKeys[slot]] =
        slot < record.bonusData.size() ? record.bonusData[slot].unlimitedUntil : 0;
  }
  // A player with no name goes under the user id, and a level below 1 is sent as 1.
  return {{"nameDisplay", record.nameDisplay.empty() ? record.userId : record.nameDisplay},
          {"avatar", "anonymous"},
          {"exp", record.exp},
          {"level", std::max(record.level, 1)},
          {"gold", record.gold},
          {"star", record.star},
          {"liveFullAt", record.liveFullAt},
          {"lastUserFurnID", record.lastUserFurnID},
          {"unlimited", unlimited}};
}

Body ItemDataServer(const UserDataOOP& record) {
  // Made an array at once, as an empty list would otherwise be sent as null.
  Body items = Body::array();
  for (const UserBonusData& slot : record.bonusData) {
    // The type sent is a place in the list, not the enum's value. Slots of the same type share the
    // place of the first: if slots 0 and 2 are alike, both go out as 0, and ReadItems would add
    // their counts together in slot 0.
    const auto first = std::ranges::find(record.bonusData, slot.type, &UserBonusData::type);
    items.push_back(ItemBody(RewardGroupType::Bonus, first - record.bonusData.begin(), slot.num));
  }
  for (const UserBoosterData& booster : record.boosterData) {
    // A booster, unlike a bonus, goes by its enum's value, which ReadItems casts back.
    items.push_back(
        ItemBody(RewardGroupType::Booster, static_cast<int>(booster.boostType), booster.num));
  }
  return {{"items", items}};
}

Body FurnitureDataServer(const UserDataOOP& record) {
  Body furniture = Body::array();
  for (const UserFurniturePtr& piece : record.listFurniture) {
    const Cell cell = piece->position;
    // The keys and the forms of the values must match what ReadPiece looks up.
    furniture.push_back(
        {{"furnitureId", piece->id},
         {"idUserFurniture", piece->idUserFurn},
         {"position", fmt::format("({}, {}, {})", cell.x, cell.y, cell.z)},
         {"currentColor", piece->currentColor},
         {"currentRotation", piece->currentRotation},
         {"isPlaced", piece->isPlaced},
         {"wallDirection", piece->wallDirection == WallDirection::Right ? "right" : "left"},
         {"chapterId", piece->placedInChapter}});
  }
  return {{"furniture", furniture}};
}

}  // namespace lunora::online
