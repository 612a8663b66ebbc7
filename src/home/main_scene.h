#pragma once

#include "engine/scene/game_object.h"

namespace lunora::home {

/// Fills the scene `Main`: the room in its landscape, the visitors, the menu and the edit modes.
void BuildMainScene(GameObject& scene);

}  // namespace lunora::home
