/*
 * Builds the storage window and fills in the references that PopupMyInventory works with. The
 * tabs, the shelf and the empty notice share one area inside the panel, while the expand and close
 * buttons hang on the panel itself.
 */
#include "foundation/kit/kit.h"
#include "foundation/kit/window.h"
#include "home/inventory/popup_my_inventory.h"
#include "home/shop/shelf_view.h"

namespace lunora::home {

void BuildPopupMyInventory(GameObject& object) {
  auto& popup = object.Add<PopupMyInventory>();
  GameObject& panel = Kit::WindowPopup(popup, "Storage", {kShelfPanelWidth, 880}).panel;
  GrowWithScreen(panel);

  GameObject& area = panel.AddChild("area", Place::Fill({50, 84, 50, 76}));
  popup.tabContainTransform = AddTabRow(area, "tabContainTransform");
  popup.furnList = AddShelf(area, "furnList", kBelowTabs);

  // Given the same kBelowTabs as the shelf, so the notice takes the list's place and leaves the
  // tabs in reach.
  GameObject& empty = area.AddChild("noItem", Place::Fill(kBelowTabs));
  Kit::Picture(empty, "box", "Shop/empty_box", Place::At({0, 76}));
  Kit::Text(empty, "notice", "Nothing stored here yet.\nFind something lovely in the shop!",
            Place::At({0, -130}, {1000, 130}), Lettering::Ink(44));
  popup.noItem = empty;

  MyButton& expand =
      Kit::TextButton(panel, "expandBtn", "Expand room",
                      Place::Pinned(Anchor::Bottom, {0, 6}, {500, 124}), Kit::Tone::Blue);
  // The wide first inset keeps the text clear of the glyph at the button's left.
  expand.label->Object().SetPlace(Place::Fill({116, 8, 30, 26}));
  Kit::Picture(expand.Object(), "glyph", "UI/glyph_expand",
               Place::Pinned(Anchor::Left, {72, 9}, {72, 72}));
  expand.onClick.Connect(popup, &PopupMyInventory::ExpandRoom);
  // The button's whole object is kept, as InitUI hides it when MaxExpand holds.
  popup.expandBtn = expand.Object();

  popup.closeButton = Kit::CloseButton(panel);
  popup.closeButton->onClick.Connect(popup, [] { PopupMyInventory::Hide(); });
}

}  // namespace lunora::home
