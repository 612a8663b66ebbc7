/*
 * Converts the two furniture enumerations to and from text, with one table of names for each,
 * indexed by the member's number.
 */
#include "foundation/config/furniture.h"

#include <algorithm>
#include <array>
#include <span>

#include "foundation/util/helper.h"

namespace lunora::inline foundation {
namespace {

// The order has to match FurnitureType, because a name's position is cast to the member: "Floor"
// is at 3, as is FurnitureType::Floor.
constexpr auto kTypeNames =
    std::to_array<std::string_view>({"All", "Wallpaper", "Table", "Floor", "Mat", "Partition",
                                     "Window", "Seat", "Furniture", "Plant", "Bed"});
constexpr auto kLayerNames =
    std::to_array<std::string_view>({"GroundBase", "GroundFloor", "GroundMat", "WallBase",
                                     "WallPaint", "WallFurniture", "GroundFurniture"});

int64_t IndexOf(std::span<const std::string_view> names, std::string_view text) {
  const auto named = std::ranges::find(names, text);
  if (named != names.end()) return named - names.begin();
  const int64_t number = Helper::StringToLong(text);
  // A number outside the table falls back to 0. With 11 type names, "10" gives Bed and "11" gives
  // All.
  return number >= 0 && number < std::ssize(names) ? number : 0;
}

}  // namespace

std::string_view ToString(FurnitureType type) {
  // A value without a name makes at throw instead of reading past the table.
  return kTypeNames.at(static_cast<size_t>(type));
}

std::string_view ToString(FurnitureLayer layer) {
  return kLayerNames.at(static_cast<size_t>(layer));
}

FurnitureType ParseFurnitureType(std::string_view text) {
  return static_cast<FurnitureType>(IndexOf(kTypeNames, text));
}

FurnitureLayer ParseFurnitureLayer(std::string_view text) {
  return static_cast<FurnitureLayer>(IndexOf(kLayerNames, text));
}

}  // namespace lunora::inline foundation
