#pragma once

#include "engine/scene/game_object.h"

namespace lunora::inline engine {

/// Adds to `parent` a still copy of `original`: its objects, images and labels, and no behaviour.
GameObject& CloneLook(const GameObject& original, GameObject& parent);

}  // namespace lunora::inline engine
