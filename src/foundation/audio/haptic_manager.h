#pragma once

#include "foundation/frame/singleton.h"

namespace lunora::inline foundation {

/// Lets the player feel the board.
class HapticManager : public Singleton<HapticManager> {
 public:
  /// One light pulse, unless the player has switched vibration off.
  void Vibrate();

  /// One light pulse, whatever the setting.
  void VibrateAlways();
};

}  // namespace lunora::inline foundation
