/*
 * Opens the window, builds the game on the desktop's devices and runs the main loop until it
 * returns. A std::exception from any of these steps is logged and becomes a failing exit code.
 */
#include <cstdlib>
#include <random>

#include "app/game.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "platform/desktop/allocator.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/system_clock.h"
#include "platform/sdl/main_loop.h"
#include "platform/sdl/sdl_speaker.h"

int main() {
  using namespace lunora;
  platform::ReturnLargeBlocks();

  try {
    // Declared before the game, so it is destroyed after it.
    platform::Window window(platform::Window::Kind::OnScreen, "Lunora's Home", std::nullopt);
    app::Game game({
        .dataFolder = platform::DefaultDataFolder(),
        .resourceFolders = {platform::ShippedResourceFolder()},
        .seed = std::random_device()(),
        .clock = std::make_shared<platform::SystemClock>(),
        .speaker = platform::OpenSpeaker(),
    });
    // Must follow the game's construction, which mounts the resource folders; without an icon the
    // window is left as it is.
    if (const SpritePtr icon = Resources::LoadSprite("App/icon")) window.SetIcon(*icon);
    platform::RunMainLoop(game.GetEngine(), window);
    game.GetEngine().Quit();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
  }
}
