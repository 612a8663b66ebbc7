/*
 * Carries one piece of furniture through editing, from picking it up to putting it down, storing
 * it or cancelling. `adjusted_` is the record that the player's list shares, while the grid holds
 * a temporary interior for it. `SetupExitAdjustFurn` lets go of both, but `tempFurnLayer_`
 * outlives them, because `FinishAdjusting` still has to redraw that layer. Expand mode uses the
 * same confirm and cancel handlers, so these ask `isOnExpand_` first.
 */
#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "foundation/audio/sounds.h"
#include "foundation/hud/hud_manager.h"
#include "foundation/player/stash_utils.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/tutorial/basic_tutorial_manager.h"
#include "foundation/util/utils.h"
#include "home/edit/adjust_panel.h"
#include "home/edit/touch_manager.h"
#include "home/menu/menu_manager.h"
#include "home/room/grid_system_manager.h"
#include "online/analytics/beacon_manager.h"

namespace lunora::home {
namespace {

/// From a piece to where its copy first appears.
constexpr Vec2 kCopyOffset{1, 1};

GridSystemManager& Grid() {
  return *GridSystemManager::Instance();
}

void Report(online::EVENT_TRACKING event, const UserFurnitureOOP& piece) {
  online::BeaconManager::PushEventFurnitureInteract(event, "0", piece.id,
                                                    piece.FurnData()->furnName);
}

// Gives a stored piece of the same kind, or null when none is left. `id` tells the kind, whereas
// `idUserFurn` tells single pieces apart.
UserFurniturePtr FindInStorage(const std::string& id) {
  for (const UserFurniturePtr& piece : UserDataManager::Instance()->UserData.listFurniture) {
    if (!piece->isPlaced && piece->id == id) return piece;
  }
  return nullptr;
}

}  // namespace

// The HUD is told only of a real change, since leaving is also requested when the mode is already
// off. `OnAdjustModeChange` runs on every call.
void MenuManager::SetIsOnAdjustMode(bool value) {
  if (value != isOnAdjustMode_) {
    value ? HUDManager::Instance()->Hide() : HUDManager::Instance()->Show();
  }
  isOnAdjustMode_ = value;
  OnAdjustModeChange();
}

void MenuManager::StartAdjustFurnitureSelected(UserFurniturePtr piece) {
  Report(online::EVENT_TRACKING::place_furniture, *piece);
  // Picking a piece up must never be what pays for an expansion.
  isOnExpand_ ? CancelAdjustFurn() : ConfirmAdjustFurn();
  Log::Info("=== Start Adjust Furn : {}", piece->FurnData()->furnName);
  SetupExitAdjustFurn(/*isHoldingFurn=*/true);
  // The shop brings the HUD back as it closes, so it goes before the HUD is hidden.
  if (popupShop && popupShop->Object().IsActive()) popupShop->Disappear();
  SetIsOnAdjustMode(true);

  // Set only now, because the settling and `SetupExitAdjustFurn` above clear `adjusted_`. The
  // rotation is noted before the player can turn the piece, for `UndoRotation` and
  // `SaveAsItStood`.
  adjusted_ = std::move(piece);
  tempFurnLayer_ = adjusted_->FurnData()->layer;
  initialRotation_ = adjusted_->currentRotation;
  ShowAdjustFurnitureUI();
  Grid().StartAdjustTempFurniture(adjusted_);
  // Redrawn without the piece, its layer frees the cells that it stood on.
  LoadInteriorByLayerOfTemp(tempFurnLayer_);
  Grid().FollowBuilding();
  uiAdjutsFurn->LoadListFurnColorInAdjustFurnUI(*adjusted_);
  Audio::Play(Sounds::Sfx_Show_Popup);
}

void MenuManager::ShowAdjustFurnitureUI() {
  uiMainMenu->SetActive(false);
  uiAdjutsFurn->ShowAdjusting(*adjusted_->FurnData());
}

void MenuManager::ConfirmAdjustFurn() {
  if (isOnExpand_) {
    ConfirmExpansion();
  } else if (Grid().PlaceTempFurniture()) {
    // Kept because `FinishAdjusting` clears `adjusted_` and redraws the layer. The object to
    // bounce is therefore looked up by id afterwards.
    const std::string placed = adjusted_->idUserFurn;
    FinishAdjusting();
    const auto& shown = Grid().listFurnitureSpawned;
    if (shown.contains(placed)) shown.at(placed)->Bounce();
  } else {
    CancelAdjustFurn();
  }
}

void MenuManager::CancelAdjustFurn() {
  if (isOnExpand_) return ExitExpandMode();
  if (BasicTutorialManager::Instance()->isOnTutorial) return;
  UndoRotation();
  FinishAdjusting();
}

void MenuManager::UndoRotation() {
  if (adjusted_) adjusted_->currentRotation = initialRotation_;
}

// Lets a save in the middle of an adjustment record the rotation that the piece was picked up
// with. Picked up at 0 and turned to 1, it is saved as 0 while the live piece stays at 1. The
// entry is found by pointer, so `saved` must share its pointers with the live list; it is swapped
// for a copy, which leaves the live piece untouched.
void MenuManager::SaveAsItStood(UserDataOOP& saved) const {
  if (!adjusted_) return;
  auto stood = std::make_shared<UserFurnitureOOP>(*adjusted_);
  stood->currentRotation = initialRotation_;
  std::ranges::replace(saved.listFurniture, adjusted_, stood);
}

void MenuManager::RemoveAdjustFurn() {
  // The tutorial's placing ends only with the piece in the room, so storing it is refused as
  // cancelling is.
  if (BasicTutorialManager::Instance()->isOnTutorial) return;
  if (adjusted_) {
    Report(online::EVENT_TRACKING::store_furniture, *adjusted_);
    // Marked before `FinishAdjusting` lets go of the piece. From here on `FindInStorage` can offer
    // it as a copy.
    adjusted_->isPlaced = false;
  }
  FinishAdjusting();
}

// Puts the carried piece down and picks up a stored one of the same kind. No new piece is made:
// with one placed and one in storage, the first copy takes the stored one, and the next finds none
// and ends adjusting.
void MenuManager::CopyAdjustFurn() {
  if (!Grid().PlaceTempFurniture()) {
    Log::Warn("Không đặt được vật cũ để Copy vật mới");
    return;
  }
  Log::Info("Place Done");
  const UserFurniturePtr placed = adjusted_;
  const UserFurniturePtr copy = FindInStorage(placed->id);
  if (!copy) {
    Log::Warn("Không còn đồ vật nào tương tự trong Inventory để copy");
    return FinishAdjusting();
  }

  // Read before the next pick-up replaces the temporary interior. From (3, 2), the copy appears at
  // (4, 3).
  const Vec2 position = Grid().tempInterior->Object().WorldPosition();
  Log::Info("Found an other furn copy : {}", StashUtils::HideDeviceId(copy->idUserFurn));
  StartAdjustFurnitureSelected(copy);
  Grid().tempInterior->Object().SetWorldPosition(position + kCopyOffset);
  SetChangeColorTempFurn(placed->currentColor);
  // Turned after the pick-up, so `initialRotation_` keeps the copy's own rotation for a cancel.
  Grid().tempInterior->ChangeRotation(placed->currentRotation);
  Grid().FollowBuilding();
}

void MenuManager::ChangeRotationTempFurn() {
  if (!Grid().tempInterior) return;
  const std::vector<int>& rotations = adjusted_->FurnData()->listRotation;
  const auto current = std::ranges::find(rotations, adjusted_->currentRotation);
  // A rotation that is not listed counts as -1, which makes the first one next. The last wraps
  // round: of four, index 3 leads to (3 + 1) % 4 = 0.
  const auto index = current == rotations.end() ? -1 : current - rotations.begin();
  const auto next = (index + 1) % std::ssize(rotations);
  Log::Info(
      " === Current Rotation : {} == Index in List: {} == nextIndexRotation: {} == next rotation "
      "value : {}",
      adjusted_->currentRotation, index, next, rotations[next]);
  Grid().tempInterior->ChangeRotation(rotations[next]);
  Grid().FollowBuilding();
}

void MenuManager::SetChangeColorTempFurn(std::string color) {
  const Ref<Interior> carried = Grid().tempInterior;
  if (!carried) return;
  // The record changes first, as the sprite call below is passed no colour. The swatches are then
  // listed again to move the mark to the new colour.
  adjusted_->currentColor = std::move(color);
  carried->SetSpriteInterior();
  carried->AddPositionSpriteInteriorWhenAdjust();
  uiAdjutsFurn->LoadListFurnColorInAdjustFurnUI(*adjusted_);
}

void MenuManager::FinishAdjusting() {
  SetupExitAdjustFurn(/*isHoldingFurn=*/false);
  ShowMainMenuUI();
  LoadInteriorByLayerOfTemp(tempFurnLayer_);
}

void MenuManager::SetupExitAdjustFurn(bool isHoldingFurn) {
  SetIsOnExpand(false);
  SetIsOnAdjustMode(false);
  TouchManager::Instance()->IsHoldingFurniture = isHoldingFurn;
  Grid().ExitBuildTempFurniture();
  adjusted_ = nullptr;
}

void MenuManager::LoadInteriorByLayerOfTemp(FurnitureLayer layer) {
  if (Utils::CheckLayerBelongFurnitureLayer(layer)) Grid().LoadFurnitures();
  if (Utils::CheckLayerBelongFloorLayer(layer)) Grid().LoadGroundFloors();
  if (Utils::CheckLayerBelongMatLayer(layer)) Grid().LoadGroundMats();
}

void MenuManager::PlaceNewFurniture(const UserFurniturePtr& piece) {
  Grid().LoadFurnituresByData(piece);
}

}  // namespace lunora::home
