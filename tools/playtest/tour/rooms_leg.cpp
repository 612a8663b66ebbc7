/*
 * Pictures the rooms of the chapters, bare and furnished, and the modes for moving furniture and
 * widening the room. Rooms are filled by FurnishShowRoom, which writes to the player's record,
 * while levels and gold are set directly, so nothing has to be earned. The order counts: the edit
 * modes pick up pieces that the cottage arrangement has just placed, and the chapters follow
 * because each changes the room.
 */
#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "foundation/player/user_data_manager.h"
#include "home/menu/menu_manager.h"
#include "playtest/routes.h"
#include "playtest/tour/legs.h"
#include "playtest/tour/show_rooms.h"

namespace lunora::playtest {
namespace {

void PickUp(std::string_view id) {
  // The player must own a piece with this id, since the result of the search is used as it is. Of
  // several alike, the first in the list is taken.
  const auto& owned = UserDataManager::Instance()->UserData.listFurniture;
  home::MenuManager::Instance()->StartAdjustFurnitureSelected(
      *std::ranges::find(owned, id, [](const UserFurniturePtr& piece) { return piece->id; }));
}

void TourEditModes(Tourist& tourist) {
  PickUp("cottage.armchair");
  tourist.Picture("adjust");
  tourist.Follow({"CancelAdjustFurn"});
  PickUp("cottage.window");
  tourist.Picture("adjust_wall");
  tourist.Follow({"CancelAdjustFurn"});

  // The cottage arrangement has no wardrobe, so this one waits in the storage and can be pictured
  // as a new piece.
  UserDataManager::Instance()->AddNewFurnitureById("cottage.wardrobe", 1);
  tourist.Follow({"buttonPopupInventory"});
  tourist.Visit("cottage.wardrobe", "adjust_new_piece");
  tourist.Follow({"CancelAdjustFurn", "buttonPopupInventory"});
  // Pays for the expansion that is confirmed below.
  UserDataManager::Instance()->AddGold(20000);
  tourist.Visit("expandBtn", "expand", 1.5);
  tourist.Visit("adjustConfirmButton", "room_expanded", 2);
}

/// Comes home at the level that opens `chapter`, counted from 0, and goes into its room.
void TourChapter(Tourist& tourist, int chapter, const std::string& name) {
  // The level has to be set before Main is loaded, as it is the homecoming that offers the new
  // chapter.
  UserDataManager::Instance()->SetLevel(home::MenuManager::Instance()->LevelRequire(chapter) + 1);
  Scenes::Load("Main");
  tourist.Until("GotoChangeRoom");
  tourist.Picture("chapter_unlocked_" + name);
  tourist.Visit("GotoChangeRoom", "chapters_with_" + name);
  // The buttons count from 1: the seaside, chapter 1 here, is opened by Chapter2.
  tourist.Follow({fmt::format("Chapter{}", chapter + 1)});
  GoHome(tourist);
  // Has to come before the next line, which fills the room.
  tourist.Picture("room_bare_" + name);
  FurnishShowRoom(name);
  tourist.Picture("room_" + name);
}

}  // namespace

void TourRooms(Tourist& tourist) {
  GoHome(tourist);
  // A gift that is waiting would greet the player at each homecoming.
  tourist.Follow({"ShowPopupDailyReward", "dailyBox1", "OnPointerClick", "closeButton"});
  FurnishShowRoom("seasons");
  tourist.Picture("room_seasons");

  UserDataManager::Instance()->SetLevel(12);
  UserDataManager::Instance()->SetGold(2340);
  FurnishShowRoom("cottage");
  // Loads the home anew, so that it starts with the level, gold and pieces set above.
  Scenes::Load("Main");
  GoHome(tourist);
  tourist.Picture("room_cottage");
  TourEditModes(tourist);
  TourChapter(tourist, 1, "seaside");
  TourChapter(tourist, 2, "library");
}

}  // namespace lunora::playtest
