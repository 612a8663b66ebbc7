#pragma once

#include "home/menu/menu_manager.h"
#include "home/room/grid_system_manager.h"
#include "journeys/at_home.h"

namespace lunora::playtest {

/// A journey that takes place in the room, and speaks in its cells.
class HomeJourney : public AtHome {
 protected:
  void Restart();

  /// Gives the player a piece, in storage.
  UserFurniturePtr Own(const std::string& id);
  /// Gives the player a piece that already stands on a cell.
  UserFurniturePtr Furnish(const std::string& id, int x, int y);

  /// The middle of a cell on the screen, or the point `height` world units above it.
  static Vec2 At(int x, int y, float height = 0);
  /// Holds a finger on `point` for long enough to pick up what is there.
  void PickUp(Vec2 point);
  /// Taps a cell, which moves the piece that is being adjusted onto it.
  void MoveTo(int x, int y);
  /// Waits for a control to come to rest, and taps it.
  void Press(const std::string& name);
  bool CanPress(const std::string& name);

  static home::MenuManager& Menu() { return *home::MenuManager::Instance(); }
  static home::GridSystemManager& Grid() { return *home::GridSystemManager::Instance(); }
  /// The id of the piece that is being adjusted; empty for none.
  static std::string Carried();
};

}  // namespace lunora::playtest
