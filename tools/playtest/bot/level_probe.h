#pragma once

#include "playtest/game_probe.h"

namespace lunora::playtest {

/// The "level" of the answer to `state`; null outside a level.
Json LevelState();

/// The name of the level's `GameState`; empty outside a level.
std::string LevelStateName();

}  // namespace lunora::playtest
