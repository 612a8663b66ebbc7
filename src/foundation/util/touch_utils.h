#pragma once

#include "engine/math/vec.h"

/// The first finger, in screen pixels.
namespace lunora::inline foundation::Utils {

bool IsTouchOrMouseDown();
bool IsTouchOrMouseUp();
/// It has moved in this frame.
bool IsTouchOrMouseHolding();

/// (1, 1) while there is none.
Vec2 GetTouchOrMousePosition();

/// The middle of the screen.
Vec2 CenterPosition();

}  // namespace lunora::inline foundation::Utils
