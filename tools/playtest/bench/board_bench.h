#pragma once

#include "playtest/game_probe.h"
#include "playtest/options.h"

namespace lunora::playtest {

/// The figures of a full 9 x 9 board: `cascadeFrameMsP99` and `drawCallsMax` over double rainbows,
/// the slowest `hintSearchMs`, and the level's `sceneLoadMsMax`.
Json MeasureBoard(Options options);

}  // namespace lunora::playtest
