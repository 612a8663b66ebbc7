/*
 * Follows the player's progress between the device's save and the back-end's record when one of
 * them is lost, late or refuses. The tests share a pattern: log in, earn something, note it from
 * the record, restart through a fault, log in again and compare. A restart quits the game, which
 * is when the earnings are sent, so a fault has to be set before the step it should hit. Deleting
 * both local files before a launch shows what the back-end holds by itself.
 */
#include "engine/device/storage.h"
#include "engine/resources/prefs.h"
#include "foundation/frame/game_statics.h"
#include "foundation/player/user_data_json.h"
#include "foundation/player/user_data_manager.h"
#include "journeys/online_journey.h"
#include "online/record/server_record.h"

namespace lunora::playtest {
namespace {

using online::ServerRecord;
using testing::IsEmpty;

class Progress : public OnlineJourney {
 protected:
  /// Changes something for each of the three uploads, and gives what must not be lost.
  Json Play() {
    UserDataManager& player = *UserDataManager::Instance();
    player.AddGold(500);
    player.AddReward({{RewardGroupType::Booster, 0, 4}});
    player.AddNewFurnitureById("cottage.stool", 1);
    return Earned();
  }

  // Compared as one array, so a loss in any of the three parts shows.
  Json Earned() {
    return {State("/record/gold"), State("/record/boosterData"), State("/record/listFurniture")};
  }
};

TEST_F(Progress, ItOutlivesTheLossOfTheLocalSave) {
  LogIn();
  const Json earned = Play();
  // An upload at quit must get through even when it has to renew its token first.
  Skip(2 * kDay);
  Run("quit");
  // Both files go, as each holds a copy of the record and one left behind would restore the
  // progress without the back-end. The assertion also fails if a file was never written, since
  // remove gives false then.
  for (const char* file : {"filesuserdata.json", "preferences.json"}) {
    ASSERT_TRUE(std::filesystem::remove(options.data / file)) << file;
  }
  Run("launch");
  LogIn();
  EXPECT_EQ(Earned(), earned);
}

TEST_F(Progress, ABackEndThatHasLostThePlayerIsGivenTheDevicesProgress) {
  LogIn();
  Play();
  // Values that a fresh player wouldn't have, so they can be recognised in the two saved copies
  // further down.
  Run("set level 12\nset gold 4321");
  const Json earned = {State("/record/level"), Earned()};
  Restart();
  // The players are lost while the game waits at its login screen. The progress had reached the
  // back-end at the quit, and the next login finds the player unknown there.
  LoseThePlayers();
  LogIn();
  Settle();
  Run("wait 1");
  EXPECT_EQ(Json({State("/record/level"), Earned()}), earned);
  // The file and the preferences hold a copy each, and both must have kept the progress; a stale
  // one could come back at a later launch.
  for (const std::string& copy : {*Service<Storage>().Read(options.data / "filesuserdata.json"),
                                  Prefs::GetString(GameStatics::PREFS_USER_DATA)}) {
    const UserDataOOP saved = ReadUserData(copy);
    EXPECT_EQ(saved.level, 12);
    EXPECT_EQ(saved.gold, 4321);
  }

  // The back-end has it too: a device that has lost its own save gets it back from there.
  Run("quit");
  for (const char* file : {"filesuserdata.json", "preferences.json"}) {
    ASSERT_TRUE(std::filesystem::remove(options.data / file)) << file;
  }
  Run("launch");
  LogIn();
  EXPECT_EQ(Json({State("/record/level"), Earned()}), earned);
}

/// A kind of progress that a record may hold alone, and the part of the record that shows it.
struct Earning {
  const char* name;
  std::function<void(UserDataManager&)> earn;
  const char* shownAt;
};

// One kind of progress at a time, so that a kind which is overlooked when the game decides whether
// its record is worth keeping can't hide behind the others.
class ProgressAlone : public Progress, public testing::WithParamInterface<Earning> {};

TEST_P(ProgressAlone, IsKeptOverABackEndThatHasLostThePlayer) {
  LogIn();
  GetParam().earn(*UserDataManager::Instance());
  // Noted before the restart, while the record is still the one that earned it.
  const Json earned = State(GetParam().shownAt);
  Restart();
  LoseThePlayers();
  LogIn();
  Settle();
  EXPECT_EQ(State(GetParam().shownAt), earned);
}

INSTANTIATE_TEST_SUITE_P(
    Each, ProgressAlone,
    testing::Values(Earning{"Boosters",
                            [](UserDataManager& player) {
                              player.AddReward({{RewardGroupType::Booster, 0, 4}});
                            },
                            "/record/boosterData"},
                    Earning{"Rainbows",
                            [](UserDataManager& player) {
                              player.AddReward({{RewardGroupType::Bonus, 2, 3}});
                            },
                            "/record/bonusData"},
                    Earning{"UnlimitedLives",
                            [](UserDataManager& player) {
                              player.AddReward({{RewardGroupType::UnlimitedLives, 0, 60}});
                            },
                            "/record/unlimitedLive"},
                    Earning{"UnlimitedBombs",
                            [](UserDataManager& player) {
                              player.AddReward({{RewardGroupType::UnlimitedBomb, 0, 60}});
                            },
                            "/record/bonusData"},
                    // Hearts bought for lives that were spent: the lives alone are no progress.
                    Earning{"GrantedPayment",
                            [](UserDataManager& player) {
                              // Three lives are spent first so that the two hearts have something
                              // to fill; the time at which lives are full then tells whether the
                              // payment was kept. The reward is JSON inside a JSON string, hence
                              // its escaped quotes.
                              for (int life = 0; life < 3; ++life) player.SpendLive();
                              ASSERT_TRUE(ServerRecord::Instance()->IAPReward(
                                  R"({"data": {"reward": "{\"item\": [{\"typePlay\": 8, )"
                                  R"(\"typeItem\": 0, \"quantity\": 2}]}"}})",
                                  "purchase-1"));
                            },
                            "/record/liveFullAt"}),
    [](const auto& test) { return std::string(test.param.name); });

// Rooms travel in requests of their own, apart from the three uploads, so they can be lost while
// the rest of the record gets through. The tests combine a back-end that lost the player, room
// requests that fail or not, and a device with or without its save.
class LostRooms : public Progress {
 protected:
  /// Grows the first room to 24 x 24, places a piece near its far end, and has the back-end lose
  /// the player, whose first login after is cut off from the room requests when `cutOff`.
  void GrowFurnishAndLose(bool cutOff) {
    LogIn();
    UserDataManager& player = *UserDataManager::Instance();
    player.SetFloorLength(24);
    player.SetFloorWidth(24);
    player.AddNewFurnitureById("cottage.stool", 1);
    UserFurnitureOOP& stool = *player.UserData.listFurniture.back();
    // Inside a room that is 24 long but outside the usual 16, so the piece can stay placed only if
    // the grown room survives.
    stool.position = {-21, -3, 0};
    stool.isPlaced = true;
    Run("set level 12");
    Restart();
    LoseThePlayers();
    if (cutOff) {
      // Set after the players are lost and before the login, which is when the rooms would be
      // given back.
      network.Break("room/create", {});
      network.Break("room/update", {});
    }
    LogIn();
    Settle();
    Run("wait 1\nquit");
    // Healed after the quit, so the rooms can't slip through on the way out either.
    network.Heal();
  }

  /// Starts the game again with only what the back-end holds.
  void LaunchWithoutTheSave() {
    for (const char* file : {"filesuserdata.json", "preferences.json"}) {
      ASSERT_TRUE(std::filesystem::remove(options.data / file)) << file;
    }
    Run("launch");
    LogIn();
  }

  static std::vector<RoomData>& Rooms() { return UserDataManager::Instance()->UserData.rooms; }

  // Uses at, which throws if the furniture was lost, where an index would read past the end of an
  // empty list.
  static const UserFurnitureOOP& Stool() {
    return *UserDataManager::Instance()->UserData.listFurniture.at(0);
  }
};

TEST_F(LostRooms, AreGivenBackToTheBackEnd) {
  GrowFurnishAndLose(/*cutOff=*/false);
  LaunchWithoutTheSave();
  EXPECT_EQ(UserDataManager::Instance()->FloorLength(), 24);
  EXPECT_EQ(UserDataManager::Instance()->FloorWidth(), 24);
  EXPECT_TRUE(Stool().isPlaced);
  EXPECT_EQ(State("/record/level"), 12);
}

// The back-end opens the second chapter's room only once it holds a level that reaches it, which
// only the upload of the kept record brings.
TEST_F(LostRooms, OfALaterChapterAreGivenBackOnceTheLevelThatOpensItIsThere) {
  LogIn();
  // A level that reaches the second chapter; the login that follows brings its room, which the
  // size check below confirms before the room is indexed.
  Run("set level 25");
  Restart();
  LogIn();
  Settle();
  ASSERT_EQ(Rooms().size(), 2u);
  // Written straight into the record. The two sides differ so that a swap of width and height
  // would show.
  Rooms()[1].floorWidth = 20;
  Rooms()[1].floorHeight = 24;
  Restart();
  LoseThePlayers();
  // A slow upload: the rooms must wait for it.
  network.Break("users/update", {.kind = Fault::Kind::Delay, .times = 1});
  LogIn();
  // Time in which rooms sent too early would reach a back-end that doesn't yet hold the level,
  // before the delay is lifted.
  Run("wait 1");
  network.Heal();
  Settle();
  Run("wait 1\nquit");

  LaunchWithoutTheSave();
  Settle();
  EXPECT_EQ(State("/record/level"), 25);
  ASSERT_EQ(Rooms().size(), 2u);
  EXPECT_EQ(Rooms()[1].floorWidth, 20);
  EXPECT_EQ(Rooms()[1].floorHeight, 24);
}

// The first login keeps the rooms on the device although they can't be delivered, and the second
// delivers them. The launch without the save then proves that they arrived, as nothing local is
// left to supply them.
TEST_F(LostRooms, AreNotLostWhileTheBackEndCannotBeGivenThem) {
  GrowFurnishAndLose(/*cutOff=*/true);
  Run("launch");
  LogIn();
  Settle();
  EXPECT_EQ(UserDataManager::Instance()->FloorLength(), 24);
  EXPECT_TRUE(Stool().isPlaced);

  // They get through at this login, and the back-end has them from then on.
  Run("wait 1\nquit");
  LaunchWithoutTheSave();
  EXPECT_EQ(UserDataManager::Instance()->FloorLength(), 24);
  EXPECT_TRUE(Stool().isPlaced);
}

TEST_F(LostRooms, WithoutThemAPieceOutsideTheRoomGoesToStorageAndIsKept) {
  GrowFurnishAndLose(/*cutOff=*/true);
  LaunchWithoutTheSave();
  // The room is back at its usual 16, so the piece at -21 no longer fits. It must be taken up and
  // stay in the list, and the level is there because the room requests alone were cut off.
  EXPECT_EQ(UserDataManager::Instance()->FloorLength(), 16);
  ASSERT_EQ(UserDataManager::Instance()->UserData.listFurniture.size(), 1u);
  EXPECT_FALSE(Stool().isPlaced);
  EXPECT_EQ(State("/record/level"), 12);
}

// A score posted in the player's absence changes what the back-end returns at login. Taking that
// in must not mark the record as waiting for upload.
TEST_F(Progress, WhatTheBackEndAloneChangesOwesItNoUpload) {
  Rival("Ada", 500);
  LogIn();
  Run("wait 3");
  EXPECT_TRUE(ServerRecord::IsUploaded());
}

TEST_F(Progress, WhileUploadsFailTheGameGoesOnWithTheLocalRecord) {
  LogIn();
  const Json earned = Play();
  network.Break("item/update", Fault::Refusal("Please login again"));
  Restart();
  // Clears the requests seen so far, so that the checks below speak of the second login alone.
  network.Forget();
  LogIn();
  EXPECT_EQ(State("/loggedIn"), true);
  EXPECT_EQ(Earned(), earned);
  // With an upload refused, the back-end's record is older than the device's. It must not even be
  // asked for, or it could replace what was earned.
  EXPECT_THAT(network.Seen("users"), IsEmpty());
  EXPECT_THAT(network.Seen("public/notification/notification"), IsEmpty());
}

TEST_F(Progress, ASlowUploadNeitherOvertakesNorVouchesForALaterOne) {
  LogIn();
  // Holds back the first upload, which the pause sends. The progress made after it is then part of
  // the second upload only.
  network.Break("users/update", {.kind = Fault::Kind::Delay, .times = 1});
  Run("pause\nresume");
  const Json earned = Play();
  Run("pause\nresume");
  // The first upload carries none of the new progress, so it can't settle what is owed for it.
  EXPECT_FALSE(ServerRecord::IsUploaded());

  network.Heal();
  Settle();
  Run("wait 1");
  EXPECT_TRUE(ServerRecord::IsUploaded());
  // Killed without a pause or quit before it, so the progress must have been delivered by the
  // uploads already made.
  Run("kill\nlaunch");
  LogIn();
  EXPECT_EQ(Earned(), earned);
}

TEST_F(Progress, ASessionWithoutCatalogueOrRecordLosesNoFurniture) {
  LogIn();
  UserDataManager::Instance()->AddNewFurnitureById("cottage.bed", 1);
  UserFurnitureOOP& bed = *UserDataManager::Instance()->UserData.listFurniture.back();
  bed.position = {-8, -8, 0};
  bed.isPlaced = true;
  // Played after the bed is placed, so the furniture in earned includes the bed with its position.
  const Json earned = Play();

  for (const char* endpoint : {"public/game-config", "users"}) {
    // A successful answer with almost nothing in it, which is harder to notice than a failure.
    // Taken for a record, its gold of 1 would replace the 500 earned.
    network.Break(endpoint, {.status = 200, .body = R"({"data": {"device": "x", "gold": 1}})"});
    Restart();
    LogIn();
    EXPECT_EQ(Earned(), earned) << endpoint;
    network.Heal();
  }
  // A last login with both endpoints working, in case the poor sessions had sent a reduced record
  // to the back-end.
  Restart();
  LogIn();
  EXPECT_EQ(Earned(), earned);
}

// An empty record must not be sent at the quit, where it could overwrite whatever the back-end
// has. Nothing was earned, so nothing counts as owed.
TEST_F(Progress, AFirstLoginWithoutRecordHasNoRoomAndUploadsNothing) {
  network.Break("users", {});
  LogIn();
  EXPECT_THAT(State("/record/rooms"), IsEmpty());
  Restart();
  EXPECT_THAT(network.Seen("users/update"), IsEmpty());
  EXPECT_TRUE(ServerRecord::IsUploaded());
}

class FailedUpload : public Progress,
                     public testing::WithParamInterface<std::tuple<std::string, Fault::Kind>> {};

TEST_P(FailedUpload, LosesNothingAtTheNextLogin) {
  LogIn();
  const Json earned = Play();
  const auto& [endpoint, kind] = GetParam();
  network.Break(endpoint, {.kind = kind});
  Restart();
  // Read after the relaunch, so the debt has to be remembered across the end of the process.
  EXPECT_FALSE(ServerRecord::IsUploaded());

  network.Heal();
  network.Forget();
  LogIn();
  // The record is fetched once in this login; the list was cleared just before, so earlier fetches
  // don't count.
  EXPECT_EQ(network.Seen("users").size(), 1u);
  EXPECT_EQ(Earned(), earned);
}

// Three uploads times three kinds of fault make nine cases, so each upload is seen to fail in each
// way.
INSTANTIATE_TEST_SUITE_P(Each, FailedUpload,
                         testing::Combine(testing::Values("users/update", "item/update",
                                                          "furniture/update"),
                                          testing::Values(Fault::Kind::Answer, Fault::Kind::Drop,
                                                          Fault::Kind::Silence)));

}  // namespace
}  // namespace lunora::playtest
