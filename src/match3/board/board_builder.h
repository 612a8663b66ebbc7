#pragma once

#include "engine/math/rect.h"

namespace lunora::match3 {

class LevelManager;

/// Builds the cells that the level file describes and the frame around them, and has the whole
/// board rise into view.
void GenerateLevel(LevelManager& level);

/// The part of the world that the board of `level` covers once it has risen: its cells, their
/// frame and the arrows under the exits.
Rect BoardBounds(const LevelManager& level);

}  // namespace lunora::match3
