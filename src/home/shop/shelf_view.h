#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

// The look that the shop and the storage share.
namespace lunora::home {

/// The width of a panel that holds a row of all the category tabs.
inline constexpr float kShelfPanelWidth = 1840;

/// Adds an empty row for category tabs along the top of `area`.
GameObject& AddTabRow(GameObject& area, std::string name);

/// Adds a sunken, scrolling grid for cards that fills `area` but for `insets`.
ScrollView& AddShelf(GameObject& area, std::string name, Insets insets);

/// Lengthens `panel` by what a screen taller than 16:9 adds to the canvas, so that a squarish
/// screen shows more rows rather than more of the room behind.
void GrowWithScreen(GameObject& panel);

/// The `insets` that leave room for the tabs.
inline constexpr Insets kBelowTabs{.top = 158};

struct FurnitureCard {
  Button& button;
  Image& picture;
  Label& size;
};

/// Makes `object` a card to tap, with a picture and its footprint in the upper part.
FurnitureCard MakeFurnitureCard(GameObject& object, float height);

}  // namespace lunora::home
