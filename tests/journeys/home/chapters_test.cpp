/*
 * Follows the chapters of the home from the level that opens them to the end of the list. Levels
 * are set by hand, and a homecoming then makes the game add the rooms that are due. The first
 * group works on the local game and takes away the downloaded pictures; the second logs on to the
 * test network, so that it can also see which requests the game does not make.
 */
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "foundation/sprites/asset_manager.h"
#include "home/chapters/chapter_tab.h"
#include "journeys/home/home_journey.h"
#include "journeys/online_journey.h"

namespace lunora::playtest {
namespace {

class Chapters : public HomeJourney {
 protected:
  void EnterTheSecond() {
    Press("OnChangeRoom");
    Press("Chapter2");
    GoHome();
  }
};

TEST_F(Chapters, TheSecondLosesNothingWhenItsBundlesAreOutOfReach) {
  // The border lies between these two levels: 20 leaves one room, and 21 opens the second.
  Run("set level 20");
  Restart();
  EXPECT_EQ(User().UserData.rooms.size(), 1);
  Run("set level 21");
  Restart();
  EnterTheSecond();
  Own("seaside.bed");
  Press("buttonPopupInventory");
  Press("seaside.bed");
  MoveTo(-9, -9);
  Press("buttonConfirmAdjustFurn");
  ASSERT_EQ(Grid().listFurnitureSpawned.size(), 1);
  // Put straight into the record as placed in the second chapter, this piece must come through the
  // later launches like the others.
  User().AddNewFurniture(std::make_shared<UserFurnitureOOP>(UserFurnitureOOP{
      .id = "withdrawn.lamp", .idUserFurn = "old_1", .isPlaced = true, .placedInChapter = 1}));
  Own("cottage.stool");
  const Json furniture = State("/record/listFurniture");

  // The game has to be down before its bundles go: quitting leaves the save, and the next launch
  // finds neither the files nor a server for them.
  Player().Quit();
  remove_all(options.data / "bundles");
  WriteData("settings.json", R"({"bundles": "http://127.0.0.1:1/"})");
  Player().Launch();
  GoHome();
  EnterTheSecond();
  EXPECT_THAT(Grid().listFurnitureSpawned, testing::IsEmpty());
  Press("buttonPopupInventory");
  Press("cottage.stool");
  MoveTo(-8, -8);
  // The bed cannot be drawn, yet it still stands in the record, so the stool must not be put on
  // top of it.
  EXPECT_FALSE(CanPress("buttonConfirmAdjustFurn")) << "the unseen bed keeps its cells";
  Press("CancelAdjustFurn");

  WriteData("settings.json", "{}");
  Restart();
  // Comparing the full list shows that not being able to draw a piece neither removed nor moved
  // it.
  EXPECT_EQ(State("/record/listFurniture"), furniture);
}

TEST_F(Chapters, TheNextOpensAtTheFirstHomecomingAfterTheWinThatReachesIt) {
  // As a win leaves the record: the level has risen, and nothing has been uploaded since.
  User().SetLevel(21);
  // Loads the scene again without a restart, as coming home from a level does.
  Scenes::Load("Main");
  GoHome();
  EXPECT_EQ(User().UserData.rooms.size(), 2);
  Run("quit\nlaunch");
  GoHome();
  // A second start at the same level must not add the room again.
  EXPECT_EQ(User().UserData.rooms.size(), 2);
}

TEST_F(Chapters, APieceWhosePictureIsLateAppearsWhenItHasArrived) {
  Furnish("seaside.bed", -9, -9);
  // The piece is in the record at once, but it has no picture to stand with until the load below
  // arrives.
  EXPECT_THAT(Grid().listFurnitureSpawned, testing::IsEmpty());
  AssetManager::Instance()->LoadAsset(2);
  EXPECT_TRUE(Player().RunUntil([] { return Grid().listFurnitureSpawned.size() == 1; }));
}

/// Past the last chapter, as a player who has won every level once and plays on.
class LastChapter : public OnlineJourney {
 protected:
  static int Rooms() { return std::ssize(UserDataManager::Instance()->UserData.rooms); }

  void ComeHome() {
    Restart();
    GoHome();
    Settle();
  }
};

TEST_F(LastChapter, IsTheLastThatTheListShowsAndThatTheGameAsksFor) {
  GoHome();
  Run("set level 75");
  // One new room at each homecoming.
  for (int rooms = 2; rooms <= 3; ++rooms) {
    // Level 75 is enough for both further chapters, yet each homecoming adds one: two rooms after
    // the first, three after the second.
    ComeHome();
    ASSERT_EQ(Rooms(), rooms);
  }
  // Clears the requests noted so far, since the two rooms just opened made some of their own.
  network.Forget();
  ComeHome();
  Run("wait 2");
  EXPECT_THAT(network.Seen("room/create"), testing::IsEmpty());
  EXPECT_EQ(Rooms(), 3);

  Run("tap OnChangeRoom\nuntil PopupChooseRoom\nwait 1");
  std::vector<std::string> tabs;
  for (const home::ChapterTab* tab : Find::All<home::ChapterTab>())
    tabs.push_back(tab->Object().name);
  EXPECT_THAT(tabs, testing::ElementsAre("Chapter1", "Chapter2", "Chapter3"));
}

}  // namespace
}  // namespace lunora::playtest
