#pragma once

#include <string>
#include <vector>

namespace lunora::playtest {

/// Describes each text on the screen that is cut short or set under 30 pixels, each button that is
/// under 110 a side, in the units of the canvas, those of 1920 x 1080, each text in front that
/// something covers, and each arrow of the tutorial that misses its mark.
std::vector<std::string> LegibilityFlaws();

}  // namespace lunora::playtest
