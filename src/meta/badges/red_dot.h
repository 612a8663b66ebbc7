#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace lunora::meta {

/// Adds a throbbing red dot to the upper right corner of `button`, hidden at first.
GameObject& AddRedDot(GameObject& button, std::string name);

}  // namespace lunora::meta
