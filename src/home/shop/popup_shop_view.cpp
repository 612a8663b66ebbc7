/*
 * Builds the shop's panel with its three sections and their buttons, and hands the parts to
 * PopupShop. AddSection appends to shop.sections, and the place in that list gives a section its
 * index, its button's position and whether it starts visible. Later children are drawn over
 * earlier ones, so the order of adding matters.
 */
#include "foundation/kit/kit.h"
#include "foundation/kit/window.h"
#include "home/shop/popup_shop.h"
#include "home/shop/shelf_view.h"
#include "meta/offers/shop_sections.h"

namespace lunora::home {
namespace {

/// Adds the next section, with its button standing behind the awning, and gives its empty content.
GameObject& AddSection(PopupShop& shop, GameObject& buttons, const std::string& name,
                       std::string_view icon) {
  const int index = static_cast<int>(shop.sections.size());
  // Centres the furniture button: the indices 0, 1 and 2 give x = -370, 0 and 370.
  const Vec2 position{370.f * (index - PopupShop::kFurnitureSection), 52};
  GameObject& tab =
      buttons.AddChild(name + "Tab", Place::Pinned(Anchor::Top, position, {356, 130}));
  // The index is captured by value, since the local is gone by the time of a click.
  tab.Add<MyButton>().onClick.Connect(shop, [&shop, index] { shop.OnShopTabClicked(index); });
  Kit::Picture(tab, "off", "UI/tab_off", Place::Fill({.top = 10}));
  GameObject& on = Kit::Picture(tab, "on", "UI/tab_on", Place::Fill()).Object();
  Kit::Picture(tab, "icon", icon, Place::Pinned(Anchor::Left, {66, 4}, {84, 84}));
  Label& title = Kit::Text(tab, "title", name, Place::Fill({112, 20, 22, 28}), {});

  GameObject& content = shop.Panel->AddChild(name + "Section", Place::Fill({50, 108, 50, 60}));
  content.SetActive(index == PopupShop::kFurnitureSection);
  shop.sections.push_back({content, on, title});
  return content;
}

}  // namespace

void BuildPopupShop(GameObject& object) {
  auto& shop = object.Add<PopupShop>();
  GameObject& panel = Kit::BarePopup(shop, {kShelfPanelWidth, 910});
  panel.position.y = -76;
  GrowWithScreen(panel);
  // Added before the frame, so that the buttons stand behind it.
  GameObject& buttons = panel.AddChild("sectionButtons", Place::Fill());
  Kit::Picture(panel, "frame", "UI/panel", Place::Fill());

  shop.activeTitleStyle = Lettering::Ink(46);
  shop.inactiveTitleStyle = Lettering::Outlined(44, Palette::Ink);
  // Furniture has to be the second section added, because kFurnitureSection is 1.
  meta::BuildGoldPanel(AddSection(shop, buttons, "Gold", "Icons/coin"));
  GameObject& furniture = AddSection(shop, buttons, "Furniture", "Icons/shop");
  meta::BuildOfferPanel(AddSection(shop, buttons, "Offers", "Icons/gift"));

  shop.shopTabContainTransform = AddTabRow(furniture, "shopTabContainTransform");
  shop.furnList = AddShelf(furniture, "furnList", kBelowTabs);

  // Comes after the buttons to lie over them. At 1840 + 60 = 1900 wide, it sticks out 30 on either
  // side of the panel.
  Kit::Picture(panel, "awning", "Shop/awning",
               Place::Pinned(Anchor::Top, {0, -46}, {kShelfPanelWidth + 60, 116}))
      .fit = Image::Fit::Stretch;
  shop.closeButton = Kit::CloseButton(panel);
  shop.closeButton->onClick.Connect(shop, [] { PopupShop::Hide(); });
}

}  // namespace lunora::home
