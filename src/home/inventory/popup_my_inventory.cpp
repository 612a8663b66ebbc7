/*
 * Lists the player's unplaced furniture with one row per id, and leads into expand mode. InitUI
 * and the tabs both end in OnTabItemClicked, which returns the old rows to the pool, filters the
 * record's furniture through Stored and counts the copies onto fresh rows.
 */
#include "home/inventory/popup_my_inventory.h"

#include "engine/scene/pool.h"
#include "foundation/player/user_data_manager.h"
#include "home/inventory/furn_inventory_item.h"
#include "home/menu/menu_manager.h"
#include "home/shop/furniture_display.h"
#include "home/shop/popup_shop.h"
#include "home/shop/tab_item.h"

namespace lunora::home {

std::vector<UserFurniturePtr> PopupMyInventory::Stored(FurnitureType type) {
  // This is a copy of the list, so erasing from it leaves the record whole.
  std::vector<UserFurniturePtr> pieces = UserDataManager::Instance()->UserData.listFurniture;
  std::erase_if(pieces, [type](const UserFurniturePtr& piece) {
    return piece->isPlaced || !HasIcon(piece->id) || !piece->FurnData() ||
           !IsOfType(*piece->FurnData(), type);
  });
  return pieces;
}

void PopupMyInventory::Awake() {
  MakeCategoryTabs(*tabContainTransform,
                   std::bind_front(&PopupMyInventory::OnTabItemClicked, this));
}

void PopupMyInventory::InitUI() {
  expandBtn->SetActive(!UserDataManager::Instance()->MaxExpand());
  OnTabItemClicked(FurnitureType::All);
}

void PopupMyInventory::OnTabItemClicked(FurnitureType type) {
  Pool::DespawnChildren(*furnList->content);
  std::map<std::string, FurnInventoryItem*> rowById;
  for (const UserFurniturePtr& piece : Stored(type)) {
    // A new id gets a null entry here, which the reference then fills. Three copies of one id thus
    // give a single row: the first spawns it, and the other two raise its count to 3.
    FurnInventoryItem*& row = rowById[piece->id];
    if (row) {
      row->IncreaseOneQuantity();
    } else {
      row = Pool::Spawn<FurnInventoryItem>(FurnInventoryItem::kTemplatePath, *furnList->content);
      row->SetData(piece);
    }
  }
  noItem->SetActive(rowById.empty());
  furnList->ScrollToStart();
  SelectCategoryTab(*tabContainTransform, type);
}

void PopupMyInventory::ExpandRoom() {
  // After a purchase the shop is still open behind the storage, and would hide the preview.
  PopupShop::Hide();
  MenuManager::Instance()->ExpandRoom();
  Hide();
}

}  // namespace lunora::home
