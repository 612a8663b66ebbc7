#pragma once

#include "engine/scene/game_object.h"

namespace lunora::app {

/// The first scene: it makes the managers that last for the whole run, and leads on to the login.
void BuildBootstrapScene(GameObject& scene);

}  // namespace lunora::app
