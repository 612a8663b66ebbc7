#pragma once

#include "engine/render/sorting.h"

namespace lunora::inline foundation {

/// The layers of `Sorting`, back to front.
namespace SortingLayer {
enum : int { Background = -1, Default, FloorGround, MatGround, Furnitures, TempObject, UI };
}  // namespace SortingLayer

/// Where the screen canvases sort. The tutorial lifts things to the orders 11 to 15.
namespace CanvasSorting {
inline constexpr Sorting kScene{SortingLayer::UI, 0};
inline constexpr Sorting kHud{SortingLayer::UI, 1};
inline constexpr Sorting kTutorialShield{SortingLayer::UI, 2};
inline constexpr Sorting kPopup3{SortingLayer::UI, 3};
inline constexpr Sorting kPopup4{SortingLayer::UI, 5};
inline constexpr Sorting kHudOverPopups{SortingLayer::UI, 7};
inline constexpr Sorting kTutorial{SortingLayer::UI, 10};
inline constexpr Sorting kDropdown{SortingLayer::UI, 20};
inline constexpr Sorting kFlyingCurrency{SortingLayer::UI, 30};
inline constexpr Sorting kToast{SortingLayer::UI, 40};
inline constexpr Sorting kSceneLoader{SortingLayer::UI, 50};
}  // namespace CanvasSorting

}  // namespace lunora::inline foundation
