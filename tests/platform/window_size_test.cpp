#include "platform/desktop/window_size.h"

#include <gmock/gmock.h>

namespace lunora::platform {
namespace {

TEST(OpeningWindowSize, IsTheLargestSixteenByNineThatFitsWithItsFrame) {
  const struct {
    glm::ivec2 usable, decorations, size;
  } cases[] = {
      // A narrow display leaves a band above and below; a wide one, at the sides.
      {{1024, 768}, {0, 0}, {1024, 576}},
      {{2560, 1080}, {0, 0}, {1920, 1080}},
      // A panel and a title bar take height, which takes width with it.
      {{1920, 1053}, {2, 39}, {1792, 1008}},
      {{1366, 740}, {0, 30}, {1248, 702}},
      // Not the odd pixels that an exact shape cannot use.
      {{1283, 723}, {0, 0}, {1280, 720}},
      {{3840, 2160}, {0, 0}, {3840, 2160}},
      // Below the smallest the layouts know, the window manager has to cope.
      {{800, 380}, {0, 40}, {640, 360}},
  };
  for (const auto& [usable, decorations, size] : cases) {
    EXPECT_EQ(OpeningWindowSize(usable, decorations), size)
        << usable.x << " x " << usable.y << " with " << decorations.x << " x " << decorations.y;
  }
}

}  // namespace
}  // namespace lunora::platform
