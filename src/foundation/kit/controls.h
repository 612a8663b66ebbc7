#pragma once

#include "engine/ui/dropdown.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "foundation/kit/kit.h"

/// The kit's larger controls.
namespace lunora::inline foundation::Kit {

/// An unseen group that lines its children up; see `LayoutGroup` for `columns`.
LayoutGroup& Group(GameObject& parent, std::string name, const Place& place, int columns,
                   Vec2 spacing);

/// Gives `view` a clipping viewport and a content that lays its children out in `columns`. One row
/// scrolls sideways, anything else up and down.
LayoutGroup& FillScrollView(ScrollView& view, int columns, Vec2 spacing);

/// A scrolling list, with no look of its own. Its rows go below `content`.
template <class View = ScrollView>
View& ScrollList(GameObject& parent, std::string name, const Place& place, int columns,
                 Vec2 spacing) {
  View& view = parent.AddChild(std::move(name), place).template Add<View>();
  FillScrollView(view, columns, spacing);
  return view;
}

/// Looks best 52 high.
Slider& ProgressBar(GameObject& parent, std::string name, const Place& place);

TextInput& Field(GameObject& parent, std::string name, const Place& place);

Dropdown& DropdownList(GameObject& parent, std::string name, const Place& place);

}  // namespace lunora::inline foundation::Kit
