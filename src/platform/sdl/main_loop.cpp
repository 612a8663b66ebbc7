/*
 * Runs the game in turns: advance the engine by the time that has passed, draw and pace the
 * picture, then empty SDL's event queue. Without focus the engine still advances, but a nap takes
 * the place of drawing, and mouse, finger and key events are dropped. Window events set the focus
 * and the screen size that the next turn goes by.
 */
#include "platform/sdl/main_loop.h"

#include <SDL.h>

#include <thread>

#include "engine/application.h"
#include "engine/device/clock.h"
#include "engine/device/http_client.h"
#include "engine/render/screen.h"
#include "platform/sdl/input_events.h"

namespace lunora::platform {
namespace {

/// How long an app without focus sleeps between looks at its transfers, with and without any.
constexpr int kBusyNapMilliseconds = 15;
constexpr int kIdleNapMilliseconds = 250;

class MainLoop {
 public:
  MainLoop(Engine& engine, Window& window) : engine_(engine), window_(window) {}

  void Run() {
    double last = clock_.SteadySeconds();
    while (!engine_.WantsToQuit()) {
      const double now = clock_.SteadySeconds();
      // The exchange gives the previous turn's time and stores this one's, so no time is lost
      // between turns.
      engine_.Frame(now - std::exchange(last, now));
      if (engine_.IsFocused()) {
        shown_ = &engine_.Draw();
        window_.Show(*shown_);
        Pace();
      } else {
        // Given no event to fill, SDL leaves the one that ends the nap in the queue, for the loop
        // below to handle.
        SDL_WaitEventTimeout(
            nullptr, Service<HttpClient>().IsBusy() ? kBusyNapMilliseconds : kIdleNapMilliseconds);
      }
      for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    }
  }

 private:
  /// Sleeps out the frame where the display does not hold us back itself.
  void Pace() {
    const double now = clock_.SteadySeconds();
    // A late frame restarts the schedule instead of being caught up: due at 10.02 but reached at
    // 10.05, it sleeps for 0 seconds, and the next is due one frame after 10.05.
    nextFrame_ = std::max(nextFrame_ + window_.FrameSeconds(), now);
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame_ - now));
  }

  void Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return Application::Quit();
    if (event.type != SDL_WINDOWEVENT) {
      if (engine_.IsFocused()) FeedInput(event, window_.PointSize(), Service<InputState>());
      return;
    }
    switch (event.window.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED:
        engine_.SetFocused(false);
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
      case SDL_WINDOWEVENT_RESTORED:
        engine_.SetFocused(true);
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        Screen::Resize(window_.PixelSize());
        break;
      case SDL_WINDOWEVENT_EXPOSED:
        if (shown_ && !engine_.IsFocused()) window_.Show(*shown_);
        break;
      default:
        break;
    }
  }

  Engine& engine_;
  Window& window_;
  const Clock& clock_ = Service<Clock>();
  /// The last picture, for when a paused window is uncovered.
  const DrawList* shown_ = nullptr;
  double nextFrame_ = 0;
};

}  // namespace

void RunMainLoop(Engine& engine, Window& window) {
  Screen::Resize(window.PixelSize());
  MainLoop(engine, window).Run();
}

}  // namespace lunora::platform
