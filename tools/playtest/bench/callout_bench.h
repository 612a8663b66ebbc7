#pragma once

#include "playtest/game_probe.h"
#include "playtest/options.h"

namespace lunora::playtest {

/// `calloutFrameMsP99`: a frame of the tutorial's first popup step while the popup, and with it
/// what the callout points at, moves.
Json MeasureCallout(Options options);

}  // namespace lunora::playtest
