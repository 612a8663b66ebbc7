#pragma once

#include "engine/scene/game_object.h"

namespace lunora::match3 {

enum class Mood { Calm, Happy, Sad };

/// Stands Lunoria at the lower left corner of a popup's `panel`, and moves the panel aside so that
/// the two are centred together. She moves as her mood is.
void AddHeroine(GameObject& panel, Mood mood);

}  // namespace lunora::match3
