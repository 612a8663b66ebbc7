#pragma once

#include <array>
#include <string_view>

#include "engine/render/sprite.h"
#include "foundation/config/item_types.h"
#include "foundation/frame/sorting_layers.h"

namespace lunora::match3 {

namespace BoardTemplates {
inline constexpr std::string_view kSquare = "Prefabs/Square";
inline constexpr std::string_view kItem = "Prefabs/Item";
inline constexpr std::string_view kPlane = "Prefabs/Plane";
inline constexpr std::string_view kTimeBonus = "Prefabs/5sec";
inline constexpr std::string_view kExitArrow = "Prefabs/arrow_ingredients";
inline constexpr std::string_view kDebris = "Prefabs/Debris";
}  // namespace BoardTemplates

namespace BoardSorting {
inline constexpr Sorting kTile{SortingLayer::Default, -1};
inline constexpr Sorting kBlock{SortingLayer::Default, 0};
inline constexpr Sorting kUpperBlock{SortingLayer::Default, 1};
inline constexpr Sorting kPiece{SortingLayer::Default, 2};
inline constexpr Sorting kObstacle{SortingLayer::Default, 3};
inline constexpr Sorting kDebris{SortingLayer::Default, 4};
inline constexpr Sorting kPlaneTrail{SortingLayer::Default, 31};
inline constexpr Sorting kPlane{SortingLayer::Default, 32};
inline constexpr Sorting kCollected{SortingLayer::UI, 1};
}  // namespace BoardSorting

/// What the sprites of each colour are named after.
inline constexpr std::array kColorNames{"heart", "cube", "diamond", "yarn", "leaf", "triangle"};

/// The scale at which a piece's sprite fills one cell.
inline constexpr float kPieceScale = 0.6f;

SpritePtr ColorSprite(int color);
SpritePtr SpecialSprite(ItemsTypes type);
/// The picture of a goal's `icon`, which is also that of an ingredient.
SpritePtr GoalIconSprite(std::string_view icon);

void RegisterBoardTemplates();

}  // namespace lunora::match3
