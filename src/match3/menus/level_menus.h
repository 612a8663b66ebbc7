#pragma once

#include "engine/scene/game_object.h"

namespace lunora::match3 {

/// Adds the panel that names the level and its goals before the board comes in. It starts hidden.
GameObject& BuildIntroPanel(GameObject& canvas);

/// Adds the pause menu, hidden.
void BuildPauseMenu(GameObject& canvas);

/// The template of the small panel that asks for a rating.
void BuildRatePanel(GameObject& panel);

}  // namespace lunora::match3
