#pragma once

#include "engine/scene/game_object.h"

namespace lunora::online {

/// Adds the persistent managers that talk to the back-end.
void BuildOnlineManagers(GameObject& scene);

}  // namespace lunora::online
