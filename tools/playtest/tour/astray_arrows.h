#pragma once

#include <string>
#include <vector>

namespace lunora::playtest {

/// Describes each arrow of the tutorial's talk that stops short of what it points at, or that lies
/// over another control on its way there.
std::vector<std::string> AstrayArrows();

}  // namespace lunora::playtest
