#pragma once

#include <string>
#include <vector>

namespace lunora::playtest {

/// Describes each text of the popup in front, or of the screen when none is open, that the
/// tutorial's talk, a toast or another of that popup's controls is drawn over. What a popup dims
/// behind it is left out.
std::vector<std::string> CoveredTexts();

}  // namespace lunora::playtest
