/*
 * Fills one shelf with a card for each catalogue entry that has an icon, in the catalogue's order,
 * and builds the window around it.
 */
#include "home/shop/popup_shop_furniture.h"

#include "engine/scene/pool.h"
#include "foundation/config/game_data_manager.h"
#include "foundation/kit/window.h"
#include "home/shop/furniture_display.h"
#include "home/shop/shelf_view.h"
#include "home/shop/shop_furn_item.h"

namespace lunora::home {

void PopupShopFurniture::InitUI() {
  // Cards from an earlier showing go back to the pool first, or each call would add the catalogue
  // once more.
  Pool::DespawnChildren(*furnList->content);
  for (const FurniturePtr& entry : GameDataManager::Instance()->GameConfigData.listFurniture) {
    if (!HasIcon(entry->id)) continue;
    Pool::Spawn<ShopFurnItem>(ShopFurnItem::kTemplatePath, *furnList->content)->SetData(entry);
  }
}

void BuildPopupShopFurniture(GameObject& object) {
  auto& popup = object.Add<PopupShopFurniture>();
  GameObject& panel = Kit::WindowPopup(popup, "Catalogue", {kShelfPanelWidth, 880}).panel;
  GrowWithScreen(panel);
  popup.furnList = AddShelf(panel, "furnList", {50, 100, 50, 60});
  Kit::CloseButton(panel).onClick.Connect(popup, [] { PopupShopFurniture::Hide(); });
}

}  // namespace lunora::home
