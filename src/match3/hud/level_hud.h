#pragma once

#include "engine/scene/game_object.h"

namespace lunora::match3 {

class LevelManager;

/// Fills `canvas` with what stands around the board: the limit, the goals, the pause button and the
/// note that skips the pre-win bonus.
void BuildLevelHud(GameObject& canvas, LevelManager& level);

/// Adds the word of praise that follows a long cascade to the world of `scene`.
void BuildComboMessage(GameObject& scene, LevelManager& level);

}  // namespace lunora::match3
