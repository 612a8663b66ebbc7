/*
 * Makes the home larger in two ways, by buying floor and by reaching the second chapter, while the
 * server or the picture bundles cannot be reached. The settings are changed under the running game
 * or between two launches and then put back. After each failure the record must hold the same
 * gold, size and furniture as before.
 */
#include "foundation/frame/settings.h"
#include "journeys/home/home_journey.h"

namespace lunora::playtest {
namespace {

using testing::Contains;

class Growing : public HomeJourney {
 protected:
  void OpenExpandMode(int gold) {
    User().SetGold(gold);
    Press("buttonPopupInventory");
    Press("expandBtn");
    // Waits for the cancel button, because the confirming one does not appear when the gold falls
    // short.
    Player().Until("CancelAdjustFurn");
  }

  void Enter(const std::string& chapter) {
    const Ref<home::MenuManager> before = Menu();
    Press(chapter);
    // The reference to the old menu turns empty when its scene goes. Waiting for that keeps the
    // next touches from reaching the room being left.
    Player().RunUntil([&] { return !before; });
    DismissGreetings();
  }
};

TEST_F(Growing, AnExpansionIsPaidForOnceAndOnlyIfItHappens) {
  GoHome();
  OpenExpandMode(19999);
  EXPECT_FALSE(CanPress("adjustConfirmButton"));
  Press("CancelAdjustFurn");

  OpenExpandMode(200000);
  // Swaps in a host that does not answer and keeps the real ones, to be put back below.
  const auto hosts = std::exchange(Service<Settings>().hosts, {"http://127.0.0.1:1"});
  Press("adjustConfirmButton");
  Player().Wait(0.5);
  EXPECT_THAT(State("/texts"), Contains("Failed to expand room"));
  EXPECT_EQ(User().FloorLength(), 16);
  EXPECT_EQ(User().Gold(), 200000);
  // After a failure the mode stays open, so the player can try again.
  EXPECT_TRUE(CanPress("adjustConfirmButton"));

  // All before the reply: no touches are that quick.
  Service<Settings>().hosts = hosts;
  // Called directly with no frame between them, so no reply can come in. The second confirmation
  // meets a request still under way, and the gold must drop once, from 200000 to 180000.
  Menu().ConfirmAdjustFurn();
  Menu().CancelAdjustFurn();
  Menu().ExpandRoom();
  Menu().ConfirmAdjustFurn();
  Menu().CancelAdjustFurn();
  Player().Wait(0.5);
  EXPECT_EQ(User().Gold(), 180000);
  Restart();
  EXPECT_EQ(User().FloorLength(), 20);
}

TEST_F(Growing, TheSecondChapterLosesNothingWhenItsBundlesAreOutOfReach) {
  GoHome();
  Run("set level 20");
  Restart();
  // Level 20 is the last that has one room only; the second chapter needs 21.
  EXPECT_EQ(User().UserData.rooms.size(), 1);
  Run("set level 21");
  Restart();
  Press("OnChangeRoom");
  Enter("Chapter2");
  Own("seaside.bed");
  Press("buttonPopupInventory");
  Press("seaside.bed");
  MoveTo(-9, -9);
  Press("buttonConfirmAdjustFurn");
  ASSERT_EQ(Grid().listFurnitureSpawned.size(), 1);
  User().AddNewFurniture(std::make_shared<UserFurnitureOOP>(UserFurnitureOOP{
      .id = "withdrawn.lamp", .idUserFurn = "old_1", .isPlaced = true, .placedInChapter = 1}));
  Own("cottage.stool");
  // Taken when all three pieces are in the record: the bed that stands, the lamp that was slipped
  // in and the stool in the inventory.
  const Json furniture = State("/record/listFurniture");

  Player().Quit();
  remove_all(options.data / "bundles");
  WriteData("settings.json", R"({"bundles": "http://127.0.0.1:1/"})");
  Player().Launch();
  GoHome();
  Press("OnChangeRoom");
  Enter("Chapter2");
  // None of the pieces can be drawn now, though the record still places two of them here.
  EXPECT_THAT(Grid().listFurnitureSpawned, testing::IsEmpty());
  Press("buttonPopupInventory");
  Press("cottage.stool");
  MoveTo(-8, -8);
  EXPECT_FALSE(CanPress("buttonConfirmAdjustFurn")) << "the unseen bed keeps its cells";
  Press("CancelAdjustFurn");

  // With the default settings back, the list must match the one taken before, piece by piece.
  WriteData("settings.json", "{}");
  Restart();
  EXPECT_EQ(State("/record/listFurniture"), furniture);
}

}  // namespace
}  // namespace lunora::playtest
