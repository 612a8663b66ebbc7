/*
 * Switches the edit panel between its adjust and expand controls and writes into it what it is
 * given. `ShowAdjusting` has to come before `ShowFit` for a piece, because it notes whether the
 * piece hangs on a wall, and the hint for a bad spot depends on that.
 */
#include "home/edit/adjust_panel.h"

#include <fmt/format.h>

#include "engine/scene/pool.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/sprites/asset_manager.h"
#include "foundation/util/utils.h"
#include "home/edit/furn_color_item.h"
#include "home/menu/menu_manager.h"

namespace lunora::home {

void AdjustPanel::Show(bool expanding) {
  Object().SetActive(true);
  adjustFurnBG->SetActive(!expanding);
  expandBg->SetActive(expanding);
}

void AdjustPanel::ShowAdjusting(const FurnitureOOP& entry) {
  Show(false);
  hangsOnWall_ = Utils::CheckLayerBelongWallLayer(entry.layer);
  furnName->text = entry.furnName;
  rotationTempFurnButton->interactable = !hangsOnWall_ && entry.listRotation.size() > 1;
}

void AdjustPanel::ShowExpanding(int price, glm::ivec2 newSize) {
  Show(true);
  expandPrice->text = fmt::format("<sprite name=\"coin\">   {}", price);
  expandSize->text = fmt::format("Enlarge to {} × {}", newSize.x, newSize.y);
}

// Sets the buttons of both modes, so the caller need not know which one is shown.
void AdjustPanel::SetButonConfirmAvailable(bool value) {
  buttonConfirmAdjustFurn->interactable = value;
  adjustConfirmButton->interactable = value;
}

void AdjustPanel::ShowFit(bool fits) {
  SetButonConfirmAvailable(fits);
  hint->text = fits           ? "It fits here!"
               : hangsOnWall_ ? "Drag it to a free spot on a wall"
                              : "Drag it to a free spot on the floor";
}

// Clears the old swatches first, so repeated calls do not pile them up. Listed colours are raised
// to upper case before they are compared, so `currentColor` is marked only if it is in upper case
// too.
void AdjustPanel::LoadListFurnColorInAdjustFurnUI(const UserFurnitureOOP& piece) {
  Pool::DespawnChildren(*listFurnColorTransform);
  for (const std::string& listed : piece.FurnData()->listColor) {
    const std::string color = Utils::ToUpper(listed);
    const SpritePtr icon = AssetManager::Instance()->FindIcon(piece.id, color);
    // A colour without an icon shows the lock's sprite but is not marked as locked.
    Pool::Spawn<FurnColorItem>(FurnColorItem::kTemplatePath, *listFurnColorTransform)
        ->SetData(color, icon ? icon : MenuManager::Instance()->LockSprite,
                  color == piece.currentColor, /*isLock=*/false);
  }
}

}  // namespace lunora::home
