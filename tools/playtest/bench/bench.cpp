#include "playtest/bench/bench.h"

#include "playtest/bench/board_bench.h"
#include "playtest/commands.h"

namespace lunora::playtest {

int RunBench(Arguments& arguments) {
  Options options = TakeOptions(arguments);
  arguments.ExpectNoMore();
  options.skipTutorial = true;
  Print(MeasureBoard(options));
  return EXIT_SUCCESS;
}

}  // namespace lunora::playtest
