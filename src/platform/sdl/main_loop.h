#pragma once

#include "engine/engine.h"
#include "platform/sdl/window.h"

namespace lunora::platform {

/// Plays `engine` in `window` until the user or the game asks to quit.
void RunMainLoop(Engine& engine, Window& window);

}  // namespace lunora::platform
