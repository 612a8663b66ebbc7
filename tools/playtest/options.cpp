#include "playtest/options.h"

#include <stdexcept>

namespace lunora::playtest {

Options TakeOptions(Arguments& arguments) {
  Options options;
  options.data = arguments.TakeValue("--data").value_or("");
  options.overlay = arguments.TakeValue("--overlay").value_or("");
  options.seed = static_cast<unsigned>(arguments.TakeInt("--seed", static_cast<int>(options.seed)));
  options.skipTutorial = arguments.TakeFlag("--skip-tutorial");
  options.windowEvery = arguments.TakeInt("--window", 0);
  if (options.windowEvery < 0) throw std::invalid_argument("--window takes a number of frames");
  if (const auto size = arguments.TakeValue("--size")) {
    const std::size_t cross = size->find('x');
    if (cross != std::string::npos)
      options.size = {ToInt(size->substr(0, cross)), ToInt(size->substr(cross + 1))};
    if (cross == std::string::npos || std::min(options.size.x, options.size.y) < 1) {
      throw std::invalid_argument("--size takes WIDTHxHEIGHT");
    }
  }
  return options;
}

}  // namespace lunora::playtest
