#pragma once

#include "engine/input/input_state.h"

union SDL_Event;

namespace lunora::platform {

/// Hands a mouse, finger or key event to `input`. The mouse is a finger while its left button is
/// held. `points` is the window's size as the mouse counts it.
void FeedInput(const SDL_Event& event, Vec2 points, InputState& input);

}  // namespace lunora::platform
