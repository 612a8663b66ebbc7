/*
 * Gives the decorating tests their hands: it buys or places pieces, turns grid cells into screen
 * points, and presses, holds and taps with the waits that the game needs. Own and Furnish write to
 * the record directly, while the others go through the screen.
 */
#include "journeys/home/home_journey.h"

#include "engine/render/camera.h"
#include "playtest/screen_probe.h"

namespace lunora::playtest {

void HomeJourney::Restart() {
  Player().Quit();
  Player().Launch();
  GoHome();
}

UserFurniturePtr HomeJourney::Own(const std::string& id) {
  User().AddNewFurnitureById(id, 1);
  // Relies on the new piece being added at the end of the list.
  return User().UserData.listFurniture.back();
}

UserFurniturePtr HomeJourney::Furnish(const std::string& id, int x, int y) {
  const UserFurniturePtr piece = Own(id);
  piece->position = {x, y, 0};
  // Placed without asking whether it fits, so the caller must choose free cells.
  piece->isPlaced = true;
  piece->placedInChapter = User().CurrentChapter();
  User().UpdateFurniture();
  return piece;
}

Vec2 HomeJourney::At(int x, int y, float height) {
  // The height is added in the room before the camera's view is applied, so it aims at the upper
  // part of a picture at any zoom.
  return Camera::Main()->WorldToScreen(home::kRoomGrid.CellCenter({x, y, 0}) + Vec2(0, height));
}

void HomeJourney::PickUp(Vec2 point) {
  Player().Hold(point, 0.6);
  Player().Wait(0.4);
}

void HomeJourney::MoveTo(int x, int y) {
  Player().Wait(0.4);
  Player().Tap(At(x, y));
}

void HomeJourney::Press(const std::string& name) {
  Player().Until(name);
  // A popup refuses to open within a tenth of a second of the last.
  Player().Wait(0.2);
  Player().Tap(name);
}

bool HomeJourney::CanPress(const std::string& name) {
  // Looks once and does not wait, so what is being checked must have settled already.
  return FindTappable(name) != nullptr;
}

std::string HomeJourney::Carried() {
  return Grid().tempInterior ? Grid().tempInterior->UserInteriorData->id : "";
}

}  // namespace lunora::playtest
