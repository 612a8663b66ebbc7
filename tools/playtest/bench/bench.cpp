#include "playtest/bench/bench.h"

#include "playtest/bench/board_bench.h"
#include "playtest/bench/callout_bench.h"
#include "playtest/bench/home_bench.h"
#include "playtest/commands.h"

namespace lunora::playtest {
namespace {

/// Each measure plays a game of its own, as from a fresh install. Sharing one data folder, a
/// measure would find the game that the one before left, its tutorial done.
Options Apart(Options options, const char* measure) {
  if (!options.data.empty()) options.data /= measure;
  return options;
}

}  // namespace

int RunBench(Arguments& arguments) {
  Options options = TakeOptions(arguments);
  arguments.ExpectNoMore();
  options.skipTutorial = true;
  Json figures = MeasureBoard(Apart(options, "board"));
  figures.update(MeasureCallout(Apart(options, "callout")));
  const Json home = MeasureHome(Apart(options, "home"));
  // Of a figure that both have, the worse counts.
  for (const auto& [name, value] : home.items()) {
    figures[name] = std::max(figures.value(name, value), value);
  }
  Print(figures);
  return EXIT_SUCCESS;
}

}  // namespace lunora::playtest
