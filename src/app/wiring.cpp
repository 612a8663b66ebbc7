/*
 * Connects HUD and reward signals to the popups and menu that answer them, once, when the object
 * awakes.
 */
#include "app/wiring.h"
#include "foundation/hud/hud_manager.h"
#include "home/inventory/popup_my_inventory.h"
#include "home/menu/menu_manager.h"
#include "meta/reward/popup_reward_receiving_manager.h"
#include "meta/settings/popup_settings.h"

namespace lunora::app {

void Wiring::Awake() {
  Singleton::Awake();
  Service<HudEvents>().settingsClicked.Connect(*this, [] { meta::PopupSettings::Show(); });

  meta::RewardEvents& rewards = Service<meta::RewardEvents>();
  rewards.inventoryRequested.Connect(*this, [] { home::PopupMyInventory::ShowWhenClear(); });
  rewards.dismissedInTutorial.Connect(*this, [] {
    // Looked up when the signal fires, not when it is connected; with no menu or no shop popup,
    // nothing happens.
    const auto menu = home::MenuManager::Instance();
    if (menu && menu->popupShop) menu->popupShop->Disappear();
  });
}

}  // namespace lunora::app
