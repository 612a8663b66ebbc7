#pragma once

#include <compare>

namespace lunora::inline engine {

/// What is drawn over what: by layer, then by order, and among equals later objects over earlier.
struct Sorting {
  int layer = 0;
  int order = 0;

  auto operator<=>(const Sorting&) const = default;
};

}  // namespace lunora::inline engine
