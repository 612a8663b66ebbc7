#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec.h"

namespace lunora::inline foundation {

/// The shop's categories.
enum class FurnitureType {
  All,
  Wallpaper,
  Table,
  Floor,
  Mat,
  Partition,
  Window,
  Seat,
  Furniture,
  Plant,
  Bed
};

/// Where in a room a piece goes. Pieces of one layer cannot share a cell.
enum class FurnitureLayer {
  GroundBase,
  GroundFloor,
  GroundMat,
  WallBase,
  WallPaint,
  WallFurniture,
  GroundFurniture
};

enum class WallDirection { Left, Right };

/// The member's name.
std::string_view ToString(FurnitureType type);
std::string_view ToString(FurnitureLayer layer);

/// The member with exactly that name or that number; for any other text, the first member.
FurnitureType ParseFurnitureType(std::string_view text);
FurnitureLayer ParseFurnitureLayer(std::string_view text);

/// One entry of the furniture catalogue.
struct FurnitureOOP {
  std::string id;
  std::string furnName;
  /// Footprint and height, in cells.
  Cell size{1, 1, 1};
  std::vector<std::string> listColor{"A"};
  std::vector<int> listRotation{1};
  FurnitureLayer layer = FurnitureLayer::GroundFurniture;
  FurnitureType type_name = FurnitureType::Table;
  int maxPerChapter = 1;
  /// 0 or less for a piece that is not for sale.
  int costGold = 1;
  int rarity = 1;
  /// The picture's offset inside the room object.
  glm::vec3 spriteRendererPosition{1, 1, 1};
};

/// Entries are shared, so that a screen may keep one while a login replaces the catalogue.
using FurniturePtr = std::shared_ptr<const FurnitureOOP>;

}  // namespace lunora::inline foundation
