#pragma once

#include "foundation/kit/kit.h"
#include "foundation/popups/popups.h"

namespace lunora::inline foundation::Kit {

/// A popup's wooden panel. Keep what it holds 50 in from its sides and 100 down from its top.
struct Window {
  GameObject& panel;
  Label& title;
};

/// Gives `popup` its dimmed `Background` and an empty `Panel` of `size`, for a look of its own.
GameObject& BarePopup(Popups& popup, Vec2 size);

/// Gives `popup` its `Background`, and as its `Panel` the wooden one with a ribbon. A height of up
/// to 900 fits the screen.
Window WindowPopup(Popups& popup, std::string title, Vec2 size);

/// The round red button on the upper right corner of `panel`.
MyButton& CloseButton(GameObject& panel, std::string name = "closeButton");

}  // namespace lunora::inline foundation::Kit
