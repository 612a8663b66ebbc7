#pragma once

#include "engine/scene/game_object.h"

/// Decoration for good news. Each part plays whenever its parent is shown, and takes no touches.
namespace lunora::meta::Celebration {

/// Two salvos of confetti from the lower corners of `screen`, then a light rain of it.
void AddConfetti(GameObject& screen);

/// Sparkles that come and go within `place`.
void AddTwinkles(GameObject& parent, const Place& place);

}  // namespace lunora::meta::Celebration
