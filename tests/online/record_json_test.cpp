/*
 * Merges a server reply into a local record with `ReadServerRecord`, then turns the result back
 * into the bodies that are uploaded. The local record holds values the reply lacks, which must
 * survive, and quantities of 9, which must be replaced. The expected texts are compared as dumped,
 * so key order and number form count too.
 */
#include "online/record/record_json.h"

#include <gtest/gtest.h>

namespace lunora::online {
namespace {

UserDataOOP LocalRecord() {
  return {.cheese = 4,
          .unlimitedLive = 77,
          .bonusData = {{ItemsTypes::HORIZONTAL_STRIPPED, 9, true, 1},
                        {ItemsTypes::PAINTBOMB, 9, false, 2},
                        {ItemsTypes::RAINBOW, 9, false, 3}},
          .boosterData = {{BoostType::Hammer, 9}, {BoostType::Cart, 9}}};
}

Body ServerData() {
  // The raw string needs its own delimiter because the position text contains a bracket followed
  // by a quote, which would end a plain one.
  return Body::parse(R"json({"device": "d", "userId": "u", "nameDisplay": "", "exp": 1, "level": 0,
    "gold": 30.9, "star": 2, "liveFullAt": 5000000000, "lastUserFurnID": 1,
    "unlimited": {"lives": 10, "rocket": 11, "bomb": 12, "rainbow": 13},
    "furniture": [{"furnitureId": "a.bed", "idUserFurniture": "d_1", "position": "(3, -2, 0)",
      "currentColor": "B", "currentRotation": 2, "isPlaced": true, "wallDirection": "right",
      "chapterId": 1}],
    "items": [{"typePlay": 1, "typeItem": 0, "quantity": 1}, {"typePlay": 1, "typeItem": 2, "quantity": 2},
      {"typePlay": 1, "typeItem": 2, "quantity": 3}, {"typePlay": 0, "typeItem": 2, "quantity": 4},
      {"typePlay": 1, "typeItem": 3, "quantity": 8}, {"typePlay": 1, "typeItem": -1, "quantity": 8},
      {"typePlay": 0, "typeItem": 1, "quantity": 8}, {"typePlay": 7, "typeItem": 0, "quantity": 8}],
    "rooms": [{"userId": "u", "chapterId": 0, "floorHeight": 20, "wallHeight": 10, "floorWidth": 24}]
  })json");
}

std::optional<UserDataOOP> Read(const Body& data) {
  return ReadServerRecord(Body{{"data", data}}.dump(), LocalRecord());
}

TEST(RecordJson, WhatIsReadIsUploadedAgainInTheBackEndsForm) {
  const UserDataOOP record = Read(ServerData()).value();
  EXPECT_EQ(record.cheese, 4);
  EXPECT_TRUE(record.bonusData[0].isUsed);
  EXPECT_EQ(record.rooms.at(0).floorWidth, 24);

  // An empty name becomes the user id, level 0 becomes 1 and gold loses its fraction. The bomb
  // keeps its local 2 instead of the server's 12, because `items` has no entry for it.
  EXPECT_EQ(UpdateUserDataServer(record).dump(),
            R"({"nameDisplay":"u","avatar":"anonymous","exp":1,"level":1,"gold":30,"star":2,)"
            R"("liveFullAt":5000000000,"lastUserFurnID":1,)"
            R"("unlimited":{"lives":10,"rocket":11,"bomb":2,"rainbow":13}})");
  // Quantities for the same slot add up, 2 + 3 = 5, and a slot without an entry drops from 9 to 0.
  // Entries whose kind or slot the record does not have are skipped.
  EXPECT_EQ(
      ItemDataServer(record).dump(),
      R"({"items":[{"typePlay":1,"typeItem":0,"quantity":1},)"
      R"({"typePlay":1,"typeItem":1,"quantity":0},{"typePlay":1,"typeItem":2,"quantity":5},)"
      R"({"typePlay":0,"typeItem":0,"quantity":0},{"typePlay":0,"typeItem":2,"quantity":4}]})");
  EXPECT_EQ(FurnitureDataServer(record)["furniture"], ServerData()["furniture"]);
  // No furniture must still upload as an empty list, not as null.
  EXPECT_EQ(FurnitureDataServer({}).dump(), R"({"furniture":[]})");
}

// Rocket and rainbow are listed in `items`, so their periods go to 0; the bomb is not and keeps 2.
TEST(RecordJson, WithoutUnlimitedPeriodsLivesKeepTheirsAndListedSlotsLoseTheirs) {
  Body data = ServerData();
  data.erase("unlimited");
  EXPECT_EQ(UpdateUserDataServer(Read(data).value())["unlimited"].dump(),
            R"({"lives":77,"rocket":0,"bomb":2,"rainbow":0})");
}

// One damaged field rejects the whole reply, so a half-read record never comes back. Item 7 would
// be skipped for its unknown kind, yet it is still checked for form.
TEST(RecordJson, AReplyWithAnythingWrongGivesNothing) {
  const std::pair<const char*, Body> damages[] = {
      {"/gold", "30"},      {"/furniture", nullptr},  {"/furniture/0/position", "(3, x)"},
      {"/items/7", Body{}}, {"/unlimited/lives", ""}, {"/rooms/0/floorWidth", nullptr}};
  for (const auto& [pointer, value] : damages) {
    Body data = ServerData();
    data[Body::json_pointer(pointer)] = value;
    EXPECT_FALSE(Read(data)) << pointer;
  }
  EXPECT_FALSE(ReadServerRecord("<html>", LocalRecord()));
}

}  // namespace
}  // namespace lunora::online
