#include "app/wiring.h"
#include "foundation/hud/hud_manager.h"
#include "meta/settings/popup_settings.h"

namespace lunora::app {

void Wiring::Awake() {
  Singleton::Awake();
  Service<HudEvents>().settingsClicked.Connect(*this, [] { meta::PopupSettings::Show(); });
}

}  // namespace lunora::app
