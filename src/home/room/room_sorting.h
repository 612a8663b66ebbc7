#pragma once

#include "foundation/frame/sorting_layers.h"

/// What is drawn over what in the home, back to front. Floors, mats and furniture have layers of
/// their own, and find their orders within them.
namespace lunora::home::RoomSorting {

inline constexpr Sorting kBackground{SortingLayer::Background, -1};
inline constexpr Sorting kGardenPath{SortingLayer::Default, -9};
inline constexpr Sorting kForeground{SortingLayer::Default, -8};
inline constexpr Sorting kShadow{SortingLayer::Default, -7};
inline constexpr Sorting kGroundBase{SortingLayer::Default, -5};
inline constexpr Sorting kFloorTrim{SortingLayer::Default, -4};
inline constexpr Sorting kWallBase{SortingLayer::Default, -3};
inline constexpr Sorting kWallPaint{SortingLayer::Default, 0};
inline constexpr Sorting kWallTrim{SortingLayer::Default, 1};
inline constexpr Sorting kFloorShade{SortingLayer::Furnitures, -2};
inline constexpr Sorting kTakenCells{SortingLayer::Furnitures, -1};
inline constexpr Sorting kShrubs{SortingLayer::TempObject, -1001};
/// A visitor adds to this by how far forward it stands.
inline constexpr Sorting kVisitors{SortingLayer::TempObject, -1000};
inline constexpr Sorting kGifts{SortingLayer::TempObject, 0};
inline constexpr Sorting kExpansionGhost{SortingLayer::TempObject, 10};
inline constexpr Sorting kExpansionBand{SortingLayer::TempObject, 11};
inline constexpr Sorting kFootprint{SortingLayer::TempObject, 50};
inline constexpr Sorting kFootprintOnTop{SortingLayer::TempObject, 250};
inline constexpr Sorting kPickupArrow{SortingLayer::TempObject, 300};

}  // namespace lunora::home::RoomSorting
