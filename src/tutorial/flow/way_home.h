#pragma once

#include "engine/scene/game_object.h"

namespace lunora::tutorial {

/// A won level goes on to offer the next, but the tutorial goes on at home. While it runs, this
/// has the level's `scene` point the player at the button that leads there.
void AddWayHome(GameObject& scene);

}  // namespace lunora::tutorial
