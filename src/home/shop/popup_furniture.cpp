/*
 * Shows a piece's picture with the HUD hidden and hides itself after delayTime; closing brings up
 * the shop's HUD.
 */
#include "home/shop/popup_furniture.h"

#include "foundation/hud/hud_manager.h"
#include "foundation/kit/kit.h"
#include "foundation/kit/window.h"
#include "foundation/util/quill_helper.h"
#include "home/shop/furniture_display.h"

namespace lunora::home {

void PopupFurniture::InitUI(const std::string& furnitureId) {
  HUDManager::Instance()->Hide();
  item->sprite = IconOrLock(furnitureId);
  // Ends a timer still running from an earlier call: shown again after 1.5 of the 2 seconds, the
  // new piece would otherwise vanish 0.5 seconds later.
  StopAllRoutines();
  StartRoutine(QuillHelper::DoSomeThing(delayTime, Hide));
}

void PopupFurniture::Disappear(Action onClose) {
  Popups::Disappear(std::move(onClose));
  HUDManager::Instance()->ShowShop();
}

void BuildPopupFurniture(GameObject& object) {
  auto& popup = object.Add<PopupFurniture>();
  GameObject& panel = Kit::BarePopup(popup, {900, 900});
  Kit::Rays(panel, "rays", Place::Fill()).color = Palette::Gold;
  popup.item = Kit::Picture(panel, "item", "", Place::At({0, 0}, {360, 360}));
}

}  // namespace lunora::home
