#pragma once

#include "playtest/game_probe.h"
#include "playtest/options.h"

namespace lunora::playtest {

/// The figures of the largest room: `roomFrameMsP99` and `drawCallsMax` while dragging among 300
/// pieces, their scene's `sceneLoadMsMax`, and `fullRoomRebuildMs` with a piece on every cell.
Json MeasureHome(const Options& options);

}  // namespace lunora::playtest
