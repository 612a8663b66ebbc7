#pragma once

#include "foundation/frame/sorting_layers.h"

/// Where the overlay and whatever it lifts sort, back to front.
namespace lunora::tutorial::Order {

/// A popup whose step is over: under the popups that it opens, on either canvas.
inline constexpr Sorting kDismissed = CanvasSorting::kPopup3;
inline constexpr Sorting kOverlay = CanvasSorting::kTutorial;
/// The button or the popup that a step is about.
inline constexpr Sorting kSubject{SortingLayer::UI, 11};
/// A popup's end button, and the parts that have had their turn.
inline constexpr Sorting kUnderFog{SortingLayer::UI, 12};
inline constexpr Sorting kFog{SortingLayer::UI, 13};
inline constexpr Sorting kHighlight{SortingLayer::UI, 14};
inline constexpr Sorting kPointer{SortingLayer::UI, 15};

}  // namespace lunora::tutorial::Order
