#pragma once

#include <vector>

#include "engine/math/rect.h"
#include "engine/scene/game_object.h"

namespace lunora::inline foundation {

/// Where on the screen the letters are of each text that shows from `root` down, leaving out those
/// within `besides`: what is laid over a popup, a toast or the tutorial's talk, keeps clear of
/// them.
std::vector<Rect> ShownTexts(const GameObject& root, const GameObject* besides = nullptr);

}  // namespace lunora::inline foundation
