#pragma once

#include "engine/scene/game_object.h"

namespace lunora::match3 {

/// The scene "game": the player's current level.
void BuildGameScene(GameObject& scene);

}  // namespace lunora::match3
