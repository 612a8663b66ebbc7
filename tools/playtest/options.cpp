/*
 * Turns the shared command-line options into an `Options`, which keeps its defaults for what is
 * not given, and throws on values out of range.
 */
#include "playtest/options.h"

#include <stdexcept>

namespace lunora::playtest {

Options TakeOptions(Arguments& arguments) {
  Options options;
  options.data = arguments.TakeValue("--data").value_or("");
  options.overlay = arguments.TakeValue("--overlay").value_or("");
  // The seed passes through an int, so -1 wraps round to the largest unsigned value.
  options.seed = static_cast<unsigned>(arguments.TakeInt("--seed", static_cast<int>(options.seed)));
  options.skipTutorial = arguments.TakeFlag("--skip-tutorial");
  options.windowEvery = arguments.TakeInt("--window", 0);
  if (options.windowEvery < 0) throw std::invalid_argument("--window takes a number of frames");
  if (const auto size = arguments.TakeValue("--size")) options.size = ToSize(*size);
  return options;
}

glm::ivec2 ToSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  glm::ivec2 size{0};
  // Without an x the size stays 0 by 0, which the check below rejects as it does 0x720.
  if (cross != std::string::npos)
    size = {ToInt(text.substr(0, cross)), ToInt(text.substr(cross + 1))};
  if (std::min(size.x, size.y) < 1) throw std::invalid_argument("a size is WIDTHxHEIGHT");
  return size;
}

}  // namespace lunora::playtest
