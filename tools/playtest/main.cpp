/*
 * Looks up the first argument in a table of subcommands and hands the remaining ones to the
 * function found there, whose return value becomes the exit status. An exception that leaves a
 * subcommand is printed as a JSON object with `ok` false, and the status is then 2.
 */
#include <iostream>
#include <map>

#include "platform/desktop/allocator.h"
#include "playtest/bench/bench.h"
#include "playtest/bot/level_trials.h"
#include "playtest/commands.h"
#include "playtest/tour/tour.h"

namespace {

using namespace lunora::playtest;

constexpr int kUsageError = 2;
constexpr std::string_view kUsage =
    R"(Plays Lunora's Home, with no window unless asked. See docs/playtest.md.

  lunora-playtest run [SCRIPT]   carries out the commands of SCRIPT, or of standard input
  lunora-playtest levels         has the bot play the levels:
                                 --from A, --to B, --games N, --jobs N, --reckless
  lunora-playtest tour DIR       saves a picture of every screen and popup: --leg NAME
  lunora-playtest bench          times the heaviest frames

Options: --data DIR, --seed N, --size WxH, --skip-tutorial, --overlay DIR, --window N
)";

const std::map<std::string_view, int (*)(Arguments&)> kSubcommands{
    {"run", RunScript},
    {"levels", RunLevels},
    {"tour", RunTour},
    {"bench", RunBench},
};

}  // namespace

int main(int argc, char** argv) {
  // As the game does, so that what is measured here holds for it.
  lunora::platform::ReturnLargeBlocks();
  const std::string_view name = argc > 1 ? argv[1] : "";
  const auto subcommand = kSubcommands.find(name);
  if (subcommand == kSubcommands.end()) {
    // An unknown or missing name and `--help` get the same text on standard error; only the status
    // tells them apart.
    std::cerr << kUsage;
    return name == "--help" ? EXIT_SUCCESS : kUsageError;
  }
  try {
    // A name that was found is not empty, so `argc` is at least 2 here and `argv + 2` is at most
    // the end.
    Arguments arguments({argv + 2, argv + argc});
    return subcommand->second(arguments);
  } catch (const std::exception& error) {
    Print({{"ok", false}, {"error", error.what()}});
    return kUsageError;
  }
}
