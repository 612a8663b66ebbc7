/*
 * Furnishes a room by touch and checks the record against what was done on the screen. Pieces are
 * picked up by holding them, moved by tapping or dragging, and put down with the buttons;
 * coordinates are grid cells, which At turns into points on the screen. Many checks come after a
 * restart or a kill, because a piece in hand must never reach the save half moved.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "journeys/home/home_journey.h"

namespace lunora::playtest {
namespace {

using Decorating = HomeJourney;

constexpr char kConfirm[] = "buttonConfirmAdjustFurn";

TEST_F(Decorating, ARoomIsFoundAsItWasLeft) {
  // Pays for three beds at 100 each and the expansion at 20000, which leaves 50.
  Run("set gold 20350");
  // The two increases raise the number bought from one to three.
  for (const char* control : {"shopBtn", "cottage.bed", "increaseBtn", "increaseBtn", "confirmBtn",
                              "ButtonRightEvent", "PopupMyInventory/cottage.bed"}) {
    Press(control);
  }
  MoveTo(-5, -10);
  // Turned and coloured before the copying, so the copies must take over both: all three beds are
  // later found in B with rotation 2.
  for (const char* control : {"rotationTempFurnButton", "Color B", "CopyAdjustFurn"})
    Press(control);
  EXPECT_FALSE(CanPress(kConfirm)) << "the copy overlaps the first bed";
  MoveTo(-13, -5);
  Press("CopyAdjustFurn");
  MoveTo(-14, -14);
  Press(kConfirm);
  // Lands on the second bed, put down at (-13, -5). Its removal returns it to the inventory, so
  // three beds are owned and two stand.
  PickUp(At(-12, -3));
  for (const char* control :
       {"RemoveAdjustFurn", "buttonPopupInventory", "expandBtn", "adjustConfirmButton"}) {
    Press(control);
  }
  Player().Until("shopBtn");

  Restart();
  EXPECT_EQ(User().Gold(), 50);
  EXPECT_EQ(home::CurrentRoomSize(), (home::RoomSize{20, 20, 10}));
  std::vector<Cell> standing;
  for (const UserFurniturePtr& bed : User().UserData.listFurniture) {
    EXPECT_EQ(bed->currentColor, "B");
    EXPECT_EQ(bed->currentRotation, 2);
    if (bed->isPlaced) standing.push_back(bed->position);
  }
  // The order of the list is no matter here, only that the first and the third bed are where they
  // were put.
  EXPECT_THAT(standing, testing::UnorderedElementsAre(Cell(-5, -10, 0), Cell(-14, -14, 0)));
  EXPECT_EQ(User().UserData.listFurniture.size(), 3);
  EXPECT_EQ(Grid().listFurnitureSpawned.size(), 2);
}

TEST_F(Decorating, AHoldPicksTheTopmostPictureAndTheSameFingerDragsIt) {
  Furnish("cottage.floor", -11, -11);
  Furnish("cottage.rug", -10, -10);
  const UserFurniturePtr stool = Furnish("cottage.stool", -8, -8);
  Furnish("cottage.wallpaper", 1, 1);

  // Half the time that PickUp holds, so no piece may come up.
  Player().Hold(At(-8, -8, 0.6F), 0.3);
  EXPECT_EQ(Carried(), "") << "too short";
  // The stool stands on the rug and the rug on the floor, so each point must give the topmost one
  // there. The last two points give nothing, though the room also has a wallpaper.
  const std::pair<Vec2, std::string> picks[] = {
      {At(-8, -8, 0.6F), "cottage.stool"},
      {At(-6, -8), "cottage.rug"},
      {At(-11, -11), "cottage.floor"},
      {At(-12, -11), ""},
      {At(-5, 4), ""},
  };
  for (const auto& [point, id] : picks) {
    PickUp(point);
    EXPECT_EQ(Carried(), id);
    // Puts the piece back where it was, so that the next point finds the same room.
    if (!id.empty()) Press("CancelAdjustFurn");
  }

  PickUp(At(-8, -8, 0.6F));
  EXPECT_EQ(Grid().tempInterior->tempPosition, stool->position) << "a still finger moves nothing";
  Player().Tap(At(-11, -11));
  EXPECT_EQ(Carried(), "cottage.floor") << "a tap switches to another piece";
  Press(kConfirm);

  // Slow enough for the start to count as a hold: one touch both picks up the stool and carries
  // it.
  Player().Drag(At(-8, -8, 0.6F), At(-3, -12), 1.5);
  EXPECT_EQ(Carried(), "cottage.stool");
  const Vec2 camera = Camera::Main()->Object().position;
  Player().Drag(At(-14, -3), At(-3, -12), 0.2);
  // With a piece in hand, a quick swipe must not move the view.
  EXPECT_EQ(Camera::Main()->Object().position, camera);
  Press(kConfirm);
  EXPECT_EQ(stool->position, Cell(-3, -12, 0));
}

TEST_F(Decorating, AWallPieceTurnsToItsWallAndFitsOnlyThere) {
  const UserFurniturePtr window = Own("cottage.window");
  Furnish("cottage.picture", -3, 4);
  Press("buttonPopupInventory");
  Press("cottage.window");

  struct Case {
    int x, y;
    bool fits;
  };
  // The window is carried from spot to spot without being put down. The list has to end on a spot
  // that fits, because the piece is confirmed there.
  for (const Case spot : {Case{-11, 3, true},
                          {-8, -8, false},
                          {-6, 2, false},
                          {-7, 7, false},
                          {2, 0, false},
                          {4, -7, true}}) {
    MoveTo(spot.x, spot.y);
    EXPECT_EQ(CanPress(kConfirm), spot.fits) << spot.x << ":" << spot.y;
  }
  // The wall decides which way the piece faces, so there is no turning by hand.
  EXPECT_FALSE(CanPress("rotationTempFurnButton"));
  // The key confirms as the button does; only then are the cell and the wall written to the
  // record.
  Player().Press("Space");
  EXPECT_EQ(window->position, Cell(4, -7, 0));
  EXPECT_EQ(window->wallDirection, WallDirection::Right);
}

TEST_F(Decorating, NoButtonLosesThePieceThatTheBackKeyHasDropped) {
  const UserFurniturePtr bed = Furnish("cottage.bed", -8, -8);
  // The removal comes last, since it leaves no bed for another round to pick up.
  for (const std::string exit : {"CancelAdjustFurn", kConfirm, "RemoveAdjustFurn"}) {
    PickUp(At(-6, -6));
    Press("rotationTempFurnButton");
    Player().Press("Escape");
    // Pressed after the back key on purpose: none of them may bring up a second bed or lose the
    // first.
    for (const char* control : {"rotationTempFurnButton", "Color C", "CopyAdjustFurn"})
      Press(control);
    Press(exit);

    const bool stays = exit != "RemoveAdjustFurn";
    EXPECT_FALSE(Menu().IsOnAdjustMode()) << exit;
    EXPECT_EQ(bed->isPlaced, stays) << exit;
    EXPECT_EQ(Grid().listFurnitureSpawned.size(), stays ? 1 : 0) << exit;
    EXPECT_EQ(bed->currentRotation, stays ? 1 : 2) << exit;
  }
}

TEST_F(Decorating, APiecePutDownOutlivesTheGameBeingKilledASecondLater) {
  Own("cottage.bed");
  // Saves the bed as owned but not placed, so after the kill only the placing can be missing.
  Restart();
  Press("buttonPopupInventory");
  Press("PopupMyInventory/cottage.bed");
  MoveTo(-5, -10);
  Press(kConfirm);
  Run("wait 1\nkill\nlaunch");
  GoHome();
  const UserFurnitureOOP& bed = *User().UserData.listFurniture.at(0);
  EXPECT_TRUE(bed.isPlaced);
  EXPECT_EQ(bed.position, Cell(-5, -10, 0));
}

TEST_F(Decorating, APieceInHandIsSavedAsItStoodOnEveryCopyWhateverEndsTheGame) {
  Run("furnish cottage");
  // Taken before any piece is touched; each ending must lead back to exactly this list.
  const Json stood = State("/record/listFurniture");
  struct Ending {
    const char* script;
    bool fromTheBackEnd;
  };
  for (const Ending ending :
       {Ending{"quit", false}, {"pause\nkill", false}, {"pause\nresume\nwait 1\nkill", true}}) {
    SCOPED_TRACE(ending.script);
    // Picked up and turned but never confirmed, so the turn must not show in any copy.
    Run("hold 854 399 0.6\nwait 0.4\ntap rotationTempFurnButton");
    // If the hold missed, the list would be unchanged for the wrong reason.
    ASSERT_NE(Carried(), "");
    Run(ending.script);
    if (ending.fromTheBackEnd) {
      // With both files gone, the launch can only take the record from the back-end.
      for (const char* file : {"filesuserdata.json", "preferences.json"}) {
        ASSERT_TRUE(std::filesystem::remove(options.data / file)) << file;
      }
    }
    Run("launch");
    GoHome();
    EXPECT_EQ(State("/record/listFurniture"), stood);
  }
}

TEST_F(Decorating, EveryCornerOfTheLargestRoomCanBeSeenCloseUp) {
  User().SetFloorLength(28);
  User().SetFloorWidth(28);
  User().UpdateFurniture();
  // Pinched twice to reach the closest view, where the corners are hardest to bring in.
  Run("wait 1\npinch 400\npinch 400");
  EXPECT_EQ(Camera::Main()->size, 5);

  const Rect screen{{0, 0}, Screen::Size()};
  for (const glm::ivec2 corner : {glm::ivec2(-27, -27), {-27, 0}, {0, -27}, {10, 10}}) {
    // Points from the corner to the middle of the screen. A swipe runs from 150 before the centre
    // to 150 past it, pulling the room 300 that way and the corner towards the middle.
    const Vec2 away = glm::normalize(screen.Centre() - At(corner.x, corner.y)) * 150.0F;
    // The corner's point is worked out anew each time, as every swipe moves the camera. Twelve
    // swipes without success end the loop, and the check below fails.
    for (int swipe = 0; swipe < 12 && !screen.Contains(At(corner.x, corner.y)); ++swipe) {
      Player().Drag(screen.Centre() - away, screen.Centre() + away, 0.1);
    }
    EXPECT_TRUE(screen.Contains(At(corner.x, corner.y))) << corner.x << ":" << corner.y;
  }
}

}  // namespace
}  // namespace lunora::playtest
