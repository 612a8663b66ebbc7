#include "playtest/bench/bench.h"

#include "playtest/bench/board_bench.h"
#include "playtest/bench/callout_bench.h"
#include "playtest/bench/home_bench.h"
#include "playtest/commands.h"

namespace lunora::playtest {

int RunBench(Arguments& arguments) {
  Options options = TakeOptions(arguments);
  arguments.ExpectNoMore();
  options.skipTutorial = true;
  Json figures = MeasureBoard(options);
  figures.update(MeasureCallout(options));
  const Json home = MeasureHome(options);
  // Of a figure that both have, the worse counts.
  for (const auto& [name, value] : home.items()) {
    figures[name] = std::max(figures.value(name, value), value);
  }
  Print(figures);
  return EXIT_SUCCESS;
}

}  // namespace lunora::playtest
