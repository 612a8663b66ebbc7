#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/device/clock.h"
#include "engine/device/speaker.h"
#include "engine/engine.h"

namespace lunora::backend {
class Backend;
}

namespace lunora::app {

/// What differs between the game in a window and the game under test.
struct GameSetup {
  std::filesystem::path dataFolder;
  /// An earlier folder wins. The last is the shipped one.
  std::vector<std::filesystem::path> resourceFolders;
  unsigned seed = 0;
  /// The embedded back-end reads it too, from threads of its own.
  std::shared_ptr<Clock> clock;
  std::shared_ptr<Speaker> speaker;
};

/// The whole game but its window: the engine on the desktop's devices, all scenes and templates,
/// and the stand-in back-end unless the settings name another. Its first frame loads `Bootstrap`.
class Game {
 public:
  /// Throws with a message for the user when the data folder or the settings are unusable.
  explicit Game(const GameSetup& setup);
  ~Game();

  Engine& GetEngine() { return engine_; }

 private:
  void Configure(const GameSetup& setup);

  // Before the engine, so that it stops after the client has closed its connections.
  std::unique_ptr<backend::Backend> backend_;
  Engine engine_;
};

}  // namespace lunora::app
