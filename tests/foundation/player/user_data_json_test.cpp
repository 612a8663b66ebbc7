/*
 * Checks how a player's record is written to JSON, read back and digested. kSave fills the saved
 * fields with values other than their defaults, so one that is dropped on the way shows up as a
 * difference. The remaining tests cover saves that are incomplete, out of range, in an older form
 * or not valid UTF-8. The digest has to agree for records that save alike and differ after a
 * single change.
 */
#include "foundation/player/user_data_json.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <nlohmann/json.hpp>

namespace lunora {
namespace {

// Every saved field, none at its default, in the order that saves on players' devices have.
constexpr char kSave[] = R"({
  "deviceId": "d", "userId": "u", "username": "n", "nameDisplay": "Ánh \"A\"", "exp": 1, "level": 2,
  "gold": -3, "star": 4, "cheese": 5, "lastUserFurnID": 6, "avatar": "a",
  "unlimitedLive": 9007199254740993, "unlockChapterIndex": 7, "canSpinFree": true, "lives": 3,
  "liveFullAt": 4102444800, "liveRecoveryTimeRemain": 8.5, "nextFreeLuckyWheelChance": 9,
  "rooms": [{"userId": "u", "chapterId": 1, "floorWidth": 16, "floorHeight": 20, "wallHeight": 10}],
  "userLeaderBoard": {"id": "i", "user_id": "u", "gold_score": 1, "star_score": 2, "level_score": 3,
                      "name_display": "n", "avatar": "a", "ranking": 4, "timestamp": 5},
  "bonusData": [{"type": 3, "num": 2, "isUsed": true, "unlimitedUntil": 11}],
  "boosterData": [{"boostType": 2, "num": 4}],
  "listFurniture": [{"id": "c.bed", "idUserFurn": "d_6", "position": {"x": -3, "y": -4, "z": 0},
                     "currentColor": "B", "currentRotation": 2, "isPlaced": true,
                     "placedInChapter": 1, "wallDirection": 1}],
  "userRewardData": {"exp_gain": 1, "gold_gain": 2, "star_gain": 3, "stamina_gain": 4,
                     "listRewardItem": [{"id": "x", "type": 1, "source": 0, "quantity": 5}]},
  "settings": {"sound_vfx_volume": 0, "music_volume": 0, "is_vibration": false, "is_noti": false,
               "version_code": 3, "version_name": "1.2.3"},
  "expansionAsked": {"room": {"userId": "u", "chapterId": 1, "floorWidth": 16, "floorHeight": 20,
                              "wallHeight": 10}, "cost": 80000},
  "dailyClaimsAsked": [{"userId": "u", "environment": 1, "day": 2, "dayEnd": 3, "paid": true}]})";

TEST(UserDataJson, KeepsEveryFieldInItsOrder) {
  // ordered_json keeps the keys as they stand in kSave, where plain json would sort them, so this
  // compares order as well as values. The unlimitedLive number is 2^53 + 1, which a double cannot
  // hold, so a detour through floating point would be noticed.
  EXPECT_EQ(WriteUserData(ReadUserData(kSave)), nlohmann::ordered_json::parse(kSave).dump());
}

TEST(UserDataJson, GivesDefaultsForMissingKeysAndHoldsNumbersInRange) {
  const UserDataOOP record = ReadUserData(R"({"gold": 1e30, "listFurniture": [{"id": "a"}]})");
  // 1e30 does not fit an int and is held at the upper limit.
  EXPECT_EQ(record.gold, INT_MAX);
  EXPECT_EQ(record.settings.music_volume, 1);
  // Defaults also apply inside list elements: this piece of furniture was saved with an id alone.
  EXPECT_EQ(record.listFurniture.at(0)->currentColor, "A");
}

TEST(UserDataJson, TakesTheOneDailyClaimOfAnOlderSaveAsOfTheEnvironmentPlayedByDefault) {
  // The older key is singular and holds one object, without an environment or a paid flag. It is
  // read into the list as a single claim, with both of those filled in.
  const UserDataOOP record =
      ReadUserData(R"({"gold": 1, "dailyClaimAsked": {"userId": "u", "day": 2, "dayEnd": 3}})");
  ASSERT_EQ(record.dailyClaimsAsked.size(), 1u);
  EXPECT_EQ(record.dailyClaimsAsked[0].userId, "u");
  EXPECT_EQ(record.dailyClaimsAsked[0].day, 2);
  EXPECT_EQ(record.dailyClaimsAsked[0].environment, GameConstants::TYPE_ENDPOINT_MAINET);
  EXPECT_FALSE(record.dailyClaimsAsked[0].paid);
}

TEST(UserDataJson, DigestsRecordsSavedAlikeAlikeAndTellsAChangeInAnyField) {
  const UserDataOOP saved = ReadUserData(kSave);
  // Goes through text once, so the digest must not depend on anything that a save does not keep,
  // such as the addresses of the furniture.
  EXPECT_EQ(DigestUserData(ReadUserData(WriteUserData(saved))), DigestUserData(saved));
  // Small differences are chosen on purpose: a lost sign, an added space, a dropped half second.
  // Others change a nested element, repeat a list entry or remove an optional part.
  const std::function<void(UserDataOOP&)> changes[] = {
      [](UserDataOOP& record) { record.gold = 3; },
      [](UserDataOOP& record) { record.nameDisplay += " "; },
      [](UserDataOOP& record) { record.liveRecoveryTimeRemain = 8; },
      [](UserDataOOP& record) { record.rooms[0].floorHeight = 24; },
      [](UserDataOOP& record) { record.bonusData[0].isUsed = false; },
      [](UserDataOOP& record) { record.listFurniture[0]->position.x = -4; },
      [](UserDataOOP& record) { record.listFurniture.push_back(record.listFurniture[0]); },
      [](UserDataOOP& record) { record.settings.music_volume = 1; },
      [](UserDataOOP& record) { record.expansionAsked.reset(); },
      [](UserDataOOP& record) { record.dailyClaimsAsked[0].paid = false; },
  };
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    // Read anew for each change: the furniture is held through pointers, so a copy of the saved
    // record could share it, and moving a piece would then alter both sides of the comparison.
    UserDataOOP changed = ReadUserData(kSave);
    changes[i](changed);
    EXPECT_NE(DigestUserData(changed), DigestUserData(saved)) << i;
  }
}

TEST(UserDataJson, SavesANameThatIsNotUtf8) {
  // By default the JSON library throws when it writes a string with invalid UTF-8. One bad name
  // must not cost the player the save, so the text has to be readable again with the other fields
  // intact.
  EXPECT_EQ(ReadUserData(WriteUserData({.nameDisplay = "a\xff", .gold = 7})).gold, 7);
}

}  // namespace
}  // namespace lunora
