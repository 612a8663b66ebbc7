/*
 * Runs a storage card that stands for all the copies counted onto it. SetData ties it to one copy
 * and starts the count, IncreaseOneQuantity adds further ones, and a tap goes to PlaceThisFurn.
 * Movable furniture is then passed to MenuManager for adjusting, whereas wallpaper waits for a yes
 * and is marked as placed directly in the player's record.
 */
#include "home/inventory/furn_inventory_item.h"

#include "engine/core/log.h"
#include "foundation/kit/kit.h"
#include "foundation/player/user_data_manager.h"
#include "home/inventory/popup_my_inventory.h"
#include "home/menu/menu_manager.h"
#include "home/room/grid_system_manager.h"
#include "home/shop/furniture_display.h"
#include "home/shop/shelf_view.h"
#include "meta/prompts/popup_confirm_yes_no.h"

namespace lunora::home {
namespace {

bool IsWallPaintOf(const UserFurnitureOOP& piece, int chapter) {
  // The catalogue entry is tested before its layer is read, as FurnData can be null.
  return piece.isPlaced && piece.placedInChapter == chapter && piece.FurnData() &&
         piece.FurnData()->layer == FurnitureLayer::WallPaint;
}

}  // namespace

void FurnInventoryItem::SetData(UserFurniturePtr userFurnData) {
  userFurnData_ = std::move(userFurnData);
  Object().name = userFurnData_->id;
  _furnImage->sprite = IconOrLock(userFurnData_->id);
  button->interactable = HasIcon(userFurnData_->id);
  _furnSizeTxt->text = SizeText(*userFurnData_->FurnData());
  // Rows are pooled, so the count from an earlier use has to go before this copy is counted.
  quantity_ = 0;
  IncreaseOneQuantity();
}

void FurnInventoryItem::IncreaseOneQuantity() {
  _furnQuantityTxt->text = std::to_string(++quantity_);
}

void FurnInventoryItem::PlaceThisFurn() {
  const FurnitureLayer layer = userFurnData_->FurnData()->layer;
  if (layer == FurnitureLayer::WallPaint) {
    // The answer may come when the row no longer exists, so the callback keeps a Ref and tests it
    // first.
    meta::PopupConfirmYesNo::Show([row = Ref(this)](bool confirmed) {
      if (row) row->OnConfirmYesNoCallback(confirmed);
    });
  } else if (IsMovable(layer)) {
    Log::Info("Place This Furn");
    MenuManager::Instance()->StartAdjustFurnitureSelected(userFurnData_);
    PopupMyInventory::Hide();
  }
}

void FurnInventoryItem::OnConfirmYesNoCallback(bool confirmed) {
  if (!confirmed) return;
  const UserDataManager& player = *UserDataManager::Instance();
  // Any wallpaper placed in this chapter returns to storage before the new one is marked, so that
  // the chapter keeps a single one. Wallpaper in other chapters is left alone.
  for (const UserFurniturePtr& piece : player.UserData.listFurniture) {
    if (IsWallPaintOf(*piece, player.CurrentChapter())) piece->isPlaced = false;
  }
  userFurnData_->isPlaced = true;
  userFurnData_->placedInChapter = player.CurrentChapter();
  GridSystemManager::Instance()->LoadWallPaint();
  PopupMyInventory::Show();
}

void FurnInventoryItem::UnplaceThisFurn() {
  Log::Info("Unplace This Furn");
  // Cleared before the two rebuilds, since the storage list takes in only pieces that are not
  // placed.
  userFurnData_->isPlaced = false;
  MenuManager::Instance()->InitRoomGrid();
  PopupMyInventory::Instance()->InitUI();
}

void BuildFurnInventoryItem(GameObject& object) {
  auto& row = object.Add<FurnInventoryItem>();
  const FurnitureCard card = MakeFurnitureCard(object, 236);
  row.button = card.button;
  row._furnImage = card.picture;
  row._furnSizeTxt = card.size;
  card.button.onClick.Connect(row, &FurnInventoryItem::PlaceThisFurn);
  row._furnQuantityTxt = Kit::CountBadge(object, "_furnQuantityTxt",
                                         Place::Pinned(Anchor::BottomRight, {-46, 50}, {72, 72}));
}

}  // namespace lunora::home
