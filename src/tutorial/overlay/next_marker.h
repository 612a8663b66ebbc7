#pragma once

#include "engine/scene/game_object.h"
#include "engine/text/text_style.h"

namespace lunora::tutorial {

/// Adds the note that a tap leads on, hidden.
GameObject& AddNextMarker(GameObject& parent, const Place& place, const TextStyle& style);

}  // namespace lunora::tutorial
