#pragma once

#include <glm/glm.hpp>

namespace lunora::platform {

/// The smallest window that the layouts are made for.
inline constexpr glm::ivec2 kSmallestWindow{640, 360};

/// The size of the window's drawing area when it opens: the largest 16:9 that fits, with its
/// `decorations` (the frame's width and height together), in the display's `usable` area. Never
/// less than the smallest window, on a display that is even smaller.
glm::ivec2 OpeningWindowSize(glm::ivec2 usable, glm::ivec2 decorations);

}  // namespace lunora::platform
