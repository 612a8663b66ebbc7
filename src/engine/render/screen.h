#pragma once

#include "engine/math/affine.h"

/// The window, in pixels from its lower left corner.
namespace lunora::inline engine::Screen {

/// The size that screens are laid out for. A canvas is at least this large, and as much wider or
/// taller as the window's shape asks.
inline const Vec2 kReferenceSize{1920, 1080};

Vec2 Size();
void Resize(Vec2 pixels);
float Aspect();
/// Taller than wide, as a phone held upright.
bool IsUpright();

/// Pixels for each unit of a canvas.
float CanvasScale();
Vec2 CanvasSize();
Affine CanvasToScreen();

}  // namespace lunora::inline engine::Screen
