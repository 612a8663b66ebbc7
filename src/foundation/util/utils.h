#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/math/vec.h"
#include "foundation/config/furniture.h"

/// Furniture's sprite keys and layers, and odds and ends of text.
namespace lunora::inline foundation::Utils {

/// The sprite key of one variant: "C1.BED.RED.1". An id without a "." is its own key.
std::string GetFurnImageName(std::string_view id, std::string_view color,
                             std::string_view rotation);

constexpr bool CheckLayerBelongFurnitureLayer(FurnitureLayer layer) {
  return layer == FurnitureLayer::WallFurniture || layer == FurnitureLayer::GroundFurniture;
}

constexpr bool CheckLayerBelongWallLayer(FurnitureLayer layer) {
  return layer == FurnitureLayer::WallBase || layer == FurnitureLayer::WallPaint ||
         layer == FurnitureLayer::WallFurniture;
}

constexpr bool CheckLayerBelongFloorLayer(FurnitureLayer layer) {
  return layer == FurnitureLayer::GroundFloor;
}

constexpr bool CheckLayerBelongMatLayer(FurnitureLayer layer) {
  return layer == FurnitureLayer::GroundMat;
}

/// The sorting order that a placed piece starts with, wherever it stands.
constexpr int CalcSortingLayer(Cell) {
  return 1;
}

/// A background's sprite key is its id.
inline std::string GetBackgroundImageName(std::string id) {
  return id;
}

std::string FirstLetterToUpper(std::string text);
std::string ToUpper(std::string text);
std::string ToLower(std::string text);

std::string Base64Encode(std::string_view bytes);
std::string GetBase64String(std::string_view text);
/// Throws `std::invalid_argument` when `text` is not Base64.
std::string Base64Decode(std::string_view text);

int FloatToInt(float value);

/// The processor's architecture, such as "x86_64".
std::string_view GetArchitecture();

/// Logs `value` as indented JSON.
void DumpToConsole(const nlohmann::json& value);

}  // namespace lunora::inline foundation::Utils
