/*
 * Builds composite controls out of plain pictures, texts and empty children, and leaves their
 * behaviour to an engine component on the outermost object. The slider, field and dropdown
 * builders create that object first, add the component to it, then make the inner parts and hand
 * them over through references such as `fill`, `label` and `caption`. The caller gets the
 * component back.
 */
#include "foundation/kit/controls.h"

#include "engine/ui/canvas.h"
#include "foundation/frame/sorting_layers.h"

namespace lunora::inline foundation::Kit {

LayoutGroup& Group(GameObject& parent, std::string name, const Place& place, int columns,
                   Vec2 spacing) {
  return parent.AddChild(std::move(name), place).Add<LayoutGroup>(columns, spacing);
}

LayoutGroup& FillScrollView(ScrollView& view, int columns, Vec2 spacing) {
  GameObject& viewport = view.Object().AddChild("viewport", Place::Fill());
  viewport.Add<RectMask>();

  const bool sideways = columns == LayoutGroup::kOneRow;
  // The anchors span the viewport across the scroll direction only; the length along it comes from
  // `fitWidth` or `fitHeight` below.
  const Place along = sideways
                          ? Place{.anchorMin = Anchor::BottomLeft, .anchorMax = Anchor::TopLeft}
                          : Place{.anchorMin = Anchor::TopLeft, .anchorMax = Anchor::TopRight};
  LayoutGroup& layout = Group(viewport, "content", along, columns, spacing);
  layout.Object().pivot = Anchor::TopLeft;
  layout.fitWidth = view.horizontal = sideways;
  layout.fitHeight = view.vertical = !sideways;
  view.content = layout.Object();
  return layout;
}

Slider& ProgressBar(GameObject& parent, std::string name, const Place& place) {
  GameObject& track = Picture(parent, std::move(name), "UI/bar_track", place).Object();
  auto& slider = track.Add<Slider>();
  // The inset keeps the fill inside the track's rim: a bar 52 high leaves 52 - 12 = 40 for it.
  GameObject& groove = track.AddChild("groove", Place::Fill(Insets::All(6)));
  slider.fill = Picture(groove, "fill", "UI/bar_fill", Place::Fill()).Object();
  slider.SetValue(0);
  return slider;
}

TextInput& Field(GameObject& parent, std::string name, const Place& place) {
  GameObject& box = Picture(parent, std::move(name), "UI/field", place).Object();
  auto& input = box.Add<TextInput>();
  // A box 100 high gets letters of 48; the limits take over below about 71 and above 125.
  const float size = std::clamp(box.Size().y * 0.48f, 34.f, 60.f);
  input.label = Text(box, "text", "", Place::Fill({24, 0, 24, 0}), Lettering::Ink(size));
  // What the player types must show as typed, not be read as markup.
  input.label->richText = false;

  Image& caret = Picture(box, "caret", "", Place::At({0, 0}, {4, size}));
  caret.fit = Image::Fit::Solid;
  caret.color = Palette::Ink;
  caret.Object().SetActive(false);
  input.caret = caret.Object();
  return input;
}

Dropdown& DropdownList(GameObject& parent, std::string name, const Place& place) {
  GameObject& box = Picture(parent, std::move(name), "UI/button_cream", place).Object();
  auto& dropdown = box.Add<Dropdown>();
  // The arrow, 56 wide and centred 54 from the right edge, reaches 82 inwards, so the caption
  // stops at 84.
  dropdown.caption = Text(box, "caption", "", Place::Fill({26, 0, 84, 18}), Lettering::Ink(40));
  Picture(box, "arrow", "UI/glyph_down", Place::Pinned(Anchor::Right, {-54, 9}, Vec2(56)));
  dropdown.listSorting = CanvasSorting::kDropdown;
  // An option's text is also its row's name, and so what `ButtonEvents::clicked` reports.
  dropdown.makeRow = [](GameObject& list, const std::string& option, const Place& row) -> Button& {
    return TextButton(list, option, option, row, Tone::Cream);
  };
  return dropdown;
}

}  // namespace lunora::inline foundation::Kit
