#pragma once

#include <chrono>
#include <filesystem>
#include <glm/glm.hpp>
#include <string_view>

#include "playtest/arguments.h"

namespace lunora::playtest {

/// What every subcommand lets the user choose.
struct Options {
  /// Empty for a fresh temporary folder.
  std::filesystem::path data;
  unsigned seed = 1;
  glm::ivec2 size{1280, 720};
  bool skipTutorial = false;
  /// Shows every so many frames in a window on the display, as the game shows all; 0 for none.
  int windowEvery = 0;
  /// Resources here win over the shipped ones.
  std::filesystem::path overlay;
  /// How long the simulated clock stands still for a reply from the network.
  std::chrono::seconds replyPatience{2};
};

Options TakeOptions(Arguments& arguments);

/// Reads a screen's size, as 1280x720. Throws unless both are positive.
glm::ivec2 ToSize(std::string_view text);

}  // namespace lunora::playtest
