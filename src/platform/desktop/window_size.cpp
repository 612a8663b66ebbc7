#include "platform/desktop/window_size.h"

#include <algorithm>

namespace lunora::platform {

glm::ivec2 OpeningWindowSize(glm::ivec2 usable, glm::ivec2 decorations) {
  // Whole steps of 16 x 9 keep the shape exact.
  const glm::ivec2 room = usable - decorations;
  const int steps = std::max({std::min(room.x / 16, room.y / 9), kSmallestWindow.x / 16});
  return {16 * steps, 9 * steps};
}

}  // namespace lunora::platform
