#pragma once

#include <memory>
#include <string>

#include "engine/math/vec.h"
#include "foundation/config/furniture.h"

namespace lunora::inline foundation {

/// One piece of furniture that the player owns, in a room or in storage.
struct UserFurnitureOOP {
  /// Its id in the catalogue.
  std::string id;
  /// The id of this very piece: the device's id, "_" and a running number.
  std::string idUserFurn;
  Cell position{1, 1, 1};
  std::string currentColor = "A";
  int currentRotation = 1;
  bool isPlaced = false;
  /// The index of the room it stands in.
  int placedInChapter = 0;
  WallDirection wallDirection = WallDirection::Left;

  /// Its catalogue entry, once found. Not saved; read it through `FurnData`.
  mutable FurniturePtr furnData;

  /// Its catalogue entry; null while the catalogue has none.
  FurniturePtr FurnData() const;
};

/// Pieces are shared, so that a screen may keep one while the record's list grows or is replaced.
using UserFurniturePtr = std::shared_ptr<UserFurnitureOOP>;

}  // namespace lunora::inline foundation
