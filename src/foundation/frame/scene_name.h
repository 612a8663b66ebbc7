#pragma once

#include <string_view>

namespace lunora::inline foundation {

/// The game's scenes. `game` is the match-3 level and `Main` the home.
enum class SceneName { Bootstrap, game, Play, MenuPlay, Main, Login, Chapter2 };

/// The name that the scene is registered and loaded under.
constexpr std::string_view ToString(SceneName scene) {
  constexpr std::string_view kNames[] = {"Bootstrap", "game",  "Play",    "MenuPlay",
                                         "Main",      "Login", "Chapter2"};
  return kNames[static_cast<int>(scene)];
}

}  // namespace lunora::inline foundation
