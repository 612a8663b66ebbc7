/*
 * Turns the player's record into JSON text, back again, and into a digest that tells changes. Each
 * record type has one Fields overload that hands its keys and members to a callback; Write, Digest
 * and Read walk the record through these, recursing by the type of each member. A member left out
 * of Fields is therefore neither saved, loaded nor noticed as a change. Reading also runs Vet on
 * each record once its fields are in, and a throw there ends the whole read.
 */
#include "foundation/player/user_data_json.h"

#include <concepts>
#include <functional>
#include <optional>

#include "foundation/util/json_read.h"

namespace lunora::inline foundation {
namespace {

using JsonRead::Json;
using OrderedJson = nlohmann::ordered_json;

// Matches a record whether const or not, so the same Fields overload hands out const members for
// writing and mutable ones for reading.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// One list of the saved fields of each record, in the save's order, serves writing and reading.

void Fields(Is<Cell> auto& record, auto field) {
  field("x", record.x);
  field("y", record.y);
  field("z", record.z);
}

// These keys are also what ReadRoom demands of its object, so renaming one affects both it and the
// saves already written.
void Fields(Is<RoomData> auto& record, auto field) {
  field("userId", record.userId);
  field("chapterId", record.chapterId);
  field("floorWidth", record.floorWidth);
  field("floorHeight", record.floorHeight);
  field("wallHeight", record.wallHeight);
}

void Fields(Is<ExpansionAsked> auto& record, auto field) {
  field("room", record.room);
  field("cost", record.cost);
}

void Fields(Is<DailyClaimAsked> auto& record, auto field) {
  field("userId", record.userId);
  field("environment", record.environment);
  field("day", record.day);
  field("dayEnd", record.dayEnd);
  field("paid", record.paid);
}

void Fields(Is<UserFurnitureOOP> auto& record, auto field) {
  field("id", record.id);
  field("idUserFurn", record.idUserFurn);
  field("position", record.position);
  field("currentColor", record.currentColor);
  field("currentRotation", record.currentRotation);
  field("isPlaced", record.isPlaced);
  field("placedInChapter", record.placedInChapter);
  field("wallDirection", record.wallDirection);
}

void Fields(Is<UserBonusData> auto& record, auto field) {
  field("type", record.type);
  field("num", record.num);
  field("isUsed", record.isUsed);
  field("unlimitedUntil", record.unlimitedUntil);
}

void Fields(Is<UserBoosterData> auto& record, auto field) {
  field("boostType", record.boostType);
  field("num", record.num);
}

void Fields(Is<UserSettingOOP> auto& record, auto field) {
  field("sound_vfx_volume", record.sound_vfx_volume);
  field("music_volume", record.music_volume);
  field("is_vibration", record.is_vibration);
  field("is_noti", record.is_noti);
  field("version_code", record.version_code);
  field("version_name", record.version_name);
}

void Fields(Is<UserLeaderBoardOOP> auto& record, auto field) {
  field("id", record.id);
  field("user_id", record.user_id);
  field("gold_score", record.gold_score);
  field("star_score", record.star_score);
  field("level_score", record.level_score);
  field("name_display", record.name_display);
  field("avatar", record.avatar);
  field("ranking", record.ranking);
  field("timestamp", record.timestamp);
}

void Fields(Is<RewardDataOOP> auto& record, auto field) {
  field("id", record.id);
  field("type", record.type);
  field("source", record.source);
  field("quantity", record.quantity);
}

void Fields(Is<UserRewardDataOOP> auto& record, auto field) {
  field("exp_gain", record.exp_gain);
  field("gold_gain", record.gold_gain);
  field("star_gain", record.star_gain);
  field("stamina_gain", record.stamina_gain);
  field("listRewardItem", record.listRewardItem);
}

// The order here is the order of the saved text. For a new member, choose a default that suits
// older saves: they lack its key, and Read then leaves the default in place.
void Fields(Is<UserDataOOP> auto& record, auto field) {
  field("deviceId", record.deviceId);
  field("userId", record.userId);
  field("username", record.username);
  field("nameDisplay", record.nameDisplay);
  field("exp", record.exp);
  field("level", record.level);
  field("gold", record.gold);
  field("star", record.star);
  field("cheese", record.cheese);
  field("lastUserFurnID", record.lastUserFurnID);
  field("avatar", record.avatar);
  field("unlimitedLive", record.unlimitedLive);
  field("unlockChapterIndex", record.unlockChapterIndex);
  field("canSpinFree", record.canSpinFree);
  field("lives", record.lives);
  field("liveFullAt", record.liveFullAt);
  field("liveRecoveryTimeRemain", record.liveRecoveryTimeRemain);
  field("nextFreeLuckyWheelChance", record.nextFreeLuckyWheelChance);
  field("rooms", record.rooms);
  field("userLeaderBoard", record.userLeaderBoard);
  field("bonusData", record.bonusData);
  field("boosterData", record.boosterData);
  field("listFurniture", record.listFurniture);
  field("userRewardData", record.userRewardData);
  field("settings", record.settings);
  field("grantedPayments", record.grantedPayments);
  field("grantedRankRewards", record.grantedRankRewards);
  field("expansionAsked", record.expansionAsked);
  field("dailyClaimsAsked", record.dailyClaimsAsked);
}

/// No room's size or number, and no cell of one, comes near this. The game counts up to all three.
constexpr int kRoomLimit = 1000;

// What has been read is vetted wherever the game would crash or hang by believing it.

void Vet(const auto&) {}

// Read passes a mutable value, so this overload and those below win over the catch-all above. A
// far cell is pulled in rather than refused, so that one stray piece does not cost the player the
// save.
void Vet(Cell& cell) {
  cell = WithinReach(cell);
}

// Zero and 1000 itself still pass. Throwing makes the whole save unreadable, and the loader then
// turns to its next copy.
void Vet(RoomData& room) {
  for (const int number : {room.chapterId, room.floorWidth, room.floorHeight, room.wallHeight}) {
    if (number < 0 || number > kRoomLimit) throw std::range_error("there can be no such room");
  }
}

void Vet(ExpansionAsked& asked) {
  // Charged for, a negative cost would be a gift.
  if (asked.cost < 0) throw std::range_error("there can be no such expansion");
}

void Vet(UserBonusData& bonus) {
  if (bonus.type < ItemsTypes::NONE || bonus.type > ItemsTypes::PLANE) {
    throw std::range_error("there is no such bonus");
  }
}

// Enums count as scalars. Strings are named here because they are ranges too, and would otherwise
// be taken apart character by character; for the same reason this is the first case tested in
// Write, Digest and Read.
template <class T>
concept Plain = std::is_scalar_v<T> || std::same_as<T, std::string>;

// A type without value_type simply fails the test, and a vector fails because it is not the
// optional of its element.
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
OrderedJson Write(const T& value) {
  if constexpr (Plain<T>) {
    return value;
  } else if constexpr (std::same_as<T, UserFurniturePtr>) {
    // The piece is written in place, as if the list held it by value, so the list must hold no
    // null pointer.
    return Write(*value);
  } else if constexpr (Optional<T>) {
    return value ? Write(*value) : OrderedJson();
  } else if constexpr (std::ranges::range<T>) {
    // Made an array from the start, so that an empty list is saved as [] and not as null.
    OrderedJson array = OrderedJson::array();
    for (const auto& element : value) array.push_back(Write(element));
    return array;
  } else {
    OrderedJson object;
    Fields(value, [&](const char* key, const auto& field) { object[key] = Write(field); });
    return object;
  }
}

// The digest so far is mixed into each step, so the order of the values counts as well as the
// values.
void Mix(std::size_t& digest, std::size_t value) {
  // As the golden ratio's bits spread each value over the whole word.
  digest ^= value + 0x9e3779b97f4a7c15ULL + (digest << 6) + (digest >> 2);
}

template <class T>
void Digest(const T& value, std::size_t& digest) {
  if constexpr (Plain<T>) {
    Mix(digest, std::hash<T>{}(value));
  } else if constexpr (std::same_as<T, UserFurniturePtr>) {
    Digest(*value, digest);
  } else if constexpr (Optional<T>) {
    // The flag sets an empty optional apart from one that holds only default values.
    Mix(digest, value.has_value());
    if (value) Digest(*value, digest);
  } else if constexpr (std::ranges::range<T>) {
    // The length marks where a list ends. Without it, one payment and no rank reward would digest
    // like no payment and one rank reward of the same text.
    Mix(digest, std::ranges::size(value));
    for (const auto& element : value) Digest(element, digest);
  } else {
    Fields(value, [&](const char*, const auto& field) { Digest(field, digest); });
  }
}

template <class T>
void Read(const Json& json, T& value) {
  if constexpr (Plain<T>) {
    value = JsonRead::As<T>(json);
  } else if constexpr (std::same_as<T, UserFurniturePtr>) {
    // The list has just added a null pointer, so the piece is made before its fields can be
    // filled.
    value = std::make_shared<UserFurnitureOOP>();
    Read(json, *value);
  } else if constexpr (Optional<T>) {
    // A saved null leaves the optional as it was, which is empty in a fresh record.
    if (!json.is_null()) Read(json, value.emplace());
  } else if constexpr (std::ranges::range<T>) {
    // Elements are added to what the list already holds, so the record read into must start out
    // with empty lists.
    for (const Json& element : JsonRead::Array(json)) Read(element, value.emplace_back());
  } else {
    Fields(value, [&](const char* key, auto& field) {
      // A key that is not there leaves the member's default, which lets a save from before that
      // field still load.
      if (const Json* saved = JsonRead::Find(json, key)) Read(*saved, field);
    });
    // Runs after the fields, so it sees the finished record; the records nested in it have been
    // vetted by then.
    Vet(value);
  }
}

}  // namespace

std::string WriteUserData(const UserDataOOP& record) {
  OrderedJson json = Write(record);
  // These four are left out while empty. Read takes an absent key as the default, so they come
  // back empty all the same.
  if (record.grantedPayments.empty()) json.erase("grantedPayments");
  if (record.grantedRankRewards.empty()) json.erase("grantedRankRewards");
  if (!record.expansionAsked) json.erase("expansionAsked");
  if (record.dailyClaimsAsked.empty()) json.erase("dailyClaimsAsked");
  // A device's name need not be valid UTF-8, and that must not cost the player the save.
  return json.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

// Built on std::hash, whose results need to agree only within one run of the program, so compare
// digests made in the same run and do not store them.
std::size_t DigestUserData(const UserDataOOP& record) {
  std::size_t digest = 0;
  Digest(record, digest);
  return digest;
}

UserDataOOP ReadUserData(std::string_view text) {
  const Json json = JsonRead::Parse(text);
  UserDataOOP record;
  Read(json, record);
  // A save writes every field. A text that holds none of them, such as {}, is what is left of a
  // damaged one, and must not pass for the save of a new player.
  bool holdsAField = false;
  // Fields serves here just to list the keys; the members passed along are ignored. One key found
  // is enough.
  Fields(record, [&](const char* key, const auto&) {
    holdsAField = holdsAField || JsonRead::Find(json, key) != nullptr;
  });
  if (!holdsAField) throw std::invalid_argument("the save holds none of the record's fields");
  // Older saves kept the one claim of the player that they were of.
  if (const Json* older = JsonRead::Find(json, "dailyClaimAsked"); older && !older->is_null()) {
    // The old claim joins the list as one more entry, with defaults for fields it lacks.
    // WriteUserData does not write the old key, so the next save holds the claim in the list
    // alone.
    Read(*older, record.dailyClaimsAsked.emplace_back());
  }
  return record;
}

// Stricter than the reading of a save: at() throws for a missing key, where Read would keep the
// default. The fields are read one by one, past the step in Read that vets a whole room, so Vet is
// called here.
RoomData ReadRoom(const Json& object) {
  RoomData room;
  Fields(room, [&](const char* key, auto& field) { Read(object.at(key), field); });
  Vet(room);
  return room;
}

// Each coordinate is limited by itself: (5, -2000, 0) becomes (5, -1000, 0).
Cell WithinReach(Cell cell) {
  return glm::clamp(cell, -kRoomLimit, kRoomLimit);
}

}  // namespace lunora::inline foundation
