#pragma once

#include <SDL.h>

#include "platform/sdl/sdl_handle.h"

namespace lunora::platform {

/// The first device that can vibrate, if there is one.
class Rumble {
 public:
  // A device that opens but cannot play a simple rumble is closed again, which leaves Pulse
  // without effect.
  Rumble() {
    if (subsystem_.IsRunning() && SDL_NumHaptics() > 0) device_.reset(SDL_HapticOpen(0));
    if (device_ && SDL_HapticRumbleInit(device_.get()) != 0) device_.reset();
  }

  void Pulse() const {
    constexpr float kStrength = 0.35f;
    constexpr Uint32 kMilliseconds = 25;
    if (device_) SDL_HapticRumblePlay(device_.get(), kStrength, kMilliseconds);
  }

 private:
  // Declared before the device so that it is destroyed after it: the device must close while its
  // subsystem still runs.
  SdlSubsystem subsystem_{SDL_INIT_HAPTIC};
  std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> device_{nullptr, SDL_HapticClose};
};

}  // namespace lunora::platform
