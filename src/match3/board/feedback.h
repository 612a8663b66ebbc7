#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "match3/effects/effect.h"
#include "match3/effects/sound_base.h"

/// The short forms in which the board shows, sounds and buzzes.
namespace lunora::match3 {

/// Shows `effect` at the world point `at` for `seconds`. Null when it has no template.
GameObject* ShowEffect(Effect effect, Vec2 at, float seconds);

/// The same for the smeared picture of a piece in a hurry.
GameObject* ShowMotionBlur(SpritePtr picture, bool isVertical, Vec2 at, float seconds);

void PlayWithPulse(Sound sound);

/// A random number for what is only seen.
float Scatter(float min, float max);

}  // namespace lunora::match3
