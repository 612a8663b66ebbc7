#include "tutorial/flow/step_rules.h"

#include <algorithm>

#include "foundation/player/user_data_manager.h"
#include "home/inventory/popup_my_inventory.h"
#include "home/shop/popup_shop.h"

namespace lunora::tutorial {

TutorialState ResumeStep(TutorialState step) {
  using enum TutorialState;
  // The first win is stored as it happens, and the record with it as soon as the level is won; a
  // save that could not be made leaves the first level to be played again.
  if (step >= WinFirstGame && UserDataManager::Instance()->Level() <= 1) return PreGamePlay;
  switch (step) {
    case PreGamePlayPopup:
      return PreGamePlay;
    case TaskBuyStuffPopUp:
    case TaskBuyStuffConfirmPopup:
      return TaskBuyStuff;
    case taskReconstructInventoryPopup:
      return TaskReconstruct;
    default:
      return step;
  }
}

bool CanBuyFirstBed() {
  const std::vector<FurniturePtr> beds = home::PopupShop::OnSale(FurnitureType::Bed);
  return !beds.empty() && beds.front()->costGold <= UserDataManager::Instance()->Gold();
}

bool IsPlaced(std::string_view idUserFurn) {
  const auto& pieces = UserDataManager::Instance()->UserData.listFurniture;
  const auto piece = std::ranges::find(pieces, idUserFurn, &UserFurnitureOOP::idUserFurn);
  return piece != pieces.end() && (*piece)->isPlaced;
}

bool HasPieceToPlace() {
  const std::vector<UserFurniturePtr> stored = home::PopupMyInventory::Stored(FurnitureType::All);
  return !stored.empty() && stored.front()->FurnData()->layer != FurnitureLayer::WallPaint;
}

}  // namespace lunora::tutorial
