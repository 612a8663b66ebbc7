/*
 * Builds the two kinds of tab on a common base of button, card and highlight, to which each
 * builder adds its own label and, for a category, an icon.
 */
#include "foundation/kit/kit.h"
#include "home/shop/tab_item.h"

namespace lunora::home {
namespace {

// Leaves tabNameTxt unset: each caller must assign it, because SetTitle and SetActiveTab use it
// unchecked.
TabItem& AddTab(GameObject& object, Vec2 size) {
  object.size = size;
  auto& tab = object.Add<TabItem>();
  tab.button = object.Add<MyButton>();
  tab.button->onClick.Connect(tab, &TabItem::OnTabClicked);
  Kit::Picture(object, "card", "UI/card", Place::Fill());
  tab._activeImage =
      Kit::Picture(object, "_activeImage", "UI/card_selected", Place::Fill()).Object();
  tab.activeNameColor = Palette::DarkRed;
  tab.disActiveNameColor = Palette::Ink;
  return tab;
}

}  // namespace

void BuildCategoryTab(GameObject& object) {
  TabItem& tab = AddTab(object, {150, 150});
  // A titled tab leaves this reference null, which is why LockItem tests it.
  tab.tabIconImg = Kit::Picture(object, "tabIconImg", "Icons/shop", Place::At({0, 20}, {88, 88}));
  tab.tabNameTxt =
      Kit::Text(object, "tabNameTxt", "", Place::At({0, -40}, {0, 40}), Lettering::Ink(30));
}

void BuildTitledTab(GameObject& object) {
  TabItem& tab = AddTab(object, {350, 112});
  tab.tabNameTxt =
      Kit::Text(object, "tabNameTxt", "", Place::Fill({20, 14, 20, 22}), Lettering::Ink(44));
}

}  // namespace lunora::home
