#pragma once

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace lunora::online {

class LoginManager;

/// Fetches all that a logged-in player needs, step by step, moving `screen`'s bar as it goes. A
/// step that fails is passed over. Run it on a persistent component: it may outlast the screen.
Routine LoadData(Ref<LoginManager> screen);

}  // namespace lunora::online
