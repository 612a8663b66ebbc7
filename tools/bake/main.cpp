/*
 * Runs the bake with the paths from the command line and reports an exception as an error message
 * and a failing exit code.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "bake/bake.h"

int main(int argc, char** argv) {
  // The program's name and four paths come first. With exactly five entries the range of fonts is
  // empty, which is allowed here.
  constexpr int kFirstFont = 5;
  if (argc < kFirstFont) {
    fmt::print(stderr, "usage: lunora-bake ASSETS RESOURCES CACHE SOUNDFONT [FONT...]\n");
    return EXIT_FAILURE;
  }
  try {
    const auto changes = lunora::bake::Bake({.assets = argv[1],
                                             .resources = argv[2],
                                             .cache = argv[3],
                                             .soundFont = argv[4],
                                             .fonts = {argv + kFirstFont, argv + argc}});
    // A run that changes nothing prints nothing.
    if (changes.written + changes.removed > 0) {
      fmt::print("Resources: {} written, {} removed\n", changes.written, changes.removed);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "lunora-bake: error: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
