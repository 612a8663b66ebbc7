/*
 * Makes vibration depend on the player's setting, which Vibrate reads afresh at each call while
 * VibrateAlways ignores it.
 */
#include "foundation/audio/haptic_manager.h"

#include "engine/device/system.h"
#include "foundation/player/user_data_manager.h"

namespace lunora::inline foundation {

void HapticManager::Vibrate() {
  if (UserDataManager::Instance()->UserData.settings.is_vibration) VibrateAlways();
}

void HapticManager::VibrateAlways() {
  Service<System>().Vibrate();
}

}  // namespace lunora::inline foundation
