#include "platform/desktop/window_size.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <stdlib.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/sdl/window.h"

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

// As the game opens it at start, on the display of SDL's driver that shows nothing.
TEST(OpeningWindowSize, IsTheSizeOfTheWindowThatTheGameOpens) {
#ifdef __SANITIZE_ADDRESS__
  // A graphics driver's lasting state looks leaked once the window has closed.
  const __lsan::ScopedDisabler notOurLeaks;
#endif
  setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/1);
  const Window window(Window::Kind::OnScreen, "Lunora's Home", std::nullopt);
  unsetenv("SDL_VIDEODRIVER");
  SDL_Rect usable{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
  ASSERT_EQ(glm::ivec2(usable.w, usable.h), glm::ivec2(1024, 768));
  EXPECT_EQ(window.PointSize(), glm::ivec2(1024, 576));
}

}  // namespace
}  // namespace lunora::platform
