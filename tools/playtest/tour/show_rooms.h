#pragma once

#include <string_view>

namespace lunora::playtest {

/// Replaces what stands in the current room, which is 16 cells a side, with the arrangement of that
/// name: "cottage", "seaside", "library", "mixed" or "seasons".
void FurnishShowRoom(std::string_view name);

}  // namespace lunora::playtest
