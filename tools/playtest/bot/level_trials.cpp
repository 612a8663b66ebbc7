/*
 * Plays a range of levels many times over in forked processes and prints one JSON line per level
 * with its wins, stuck games, errors and averages. RunLevels reads the arguments and hands each
 * game to PlayOnce, which builds a Driver, plays one level to its end and returns a Trial. The
 * parent sums the trials and gathers the seeds of games that got stuck or had errors. One such
 * seed makes the exit status a failure, while a lost game does not.
 */
#include "playtest/bot/level_trials.h"

#include <ctime>
#include <thread>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "match3/level/level_manager.h"
#include "match3/level/level_source.h"
#include "playtest/bot/board_hands.h"
#include "playtest/bot/forked_jobs.h"
#include "playtest/bot/level_player.h"
#include "playtest/bot/level_probe.h"
#include "playtest/bot/mischief.h"
#include "playtest/commands.h"
#include "playtest/routes.h"

namespace lunora::playtest {
namespace {

constexpr int kDefaultGames = 20;
/// With every core busy the back-end can be slow, and that must not change a game.
constexpr std::chrono::seconds kPatienceUnderLoad{60};

/// How one game went, or the sum of several. A game that crashed has only its error.
struct Trial {
  // PlayOnce fills these by position, so their order must match its return statement.
  int won = 0;
  int stuck = 0;
  int errors = 0;
  int moves = 0;
  int limitLeft = 0;
  double gameSeconds = 0;
  double cpuSeconds = 0;

  void Add(const Trial& other) {
    won += other.won;
    stuck += other.stuck;
    errors += other.errors;
    moves += other.moves;
    limitLeft += other.limitLeft;
    gameSeconds += other.gameSeconds;
    cpuSeconds += other.cpuSeconds;
  }
};

double CpuSeconds() {
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

Trial PlayOnce(const Options& options, int number, Manner manner) {
  Driver driver(options);
  GoHome(driver);
  if (manner == Manner::Reckless) Mischief::Equip();
  // Both clocks start after the launch and the walk home, which the speed therefore leaves out.
  const double gameStart = Time::Now();
  const double cpuStart = CpuSeconds();
  LoadLevel(driver, number);
  const Ending ending = PlayLevel(driver, manner);

  const match3::LevelManager& level = match3::LevelManager::THIS();
  if (ending == Ending::Stuck) Log::Error("Stuck: {}", LevelState().dump());
  return {ending == Ending::Won, ending == Ending::Stuck, ErrorCount(),           level.moveID,
          level.moveLeft,        Time::Now() - gameStart, CpuSeconds() - cpuStart};
}

double Average(double total, double count) {
  // Rounds to one decimal: 47 moves in 20 games give 23.5, then 24, then 2.4. A level with no wins
  // has a count of 0 and gets 0.
  return count > 0 ? std::round(10 * total / count) / 10 : 0;
}

int CountLevels(const Options& options) {
  // A game starts threads, which this process must not have when it forks.
  const auto count = [&](int) {
    const Driver driver(options);
    return match3::CountLevels();
  };
  return RunForked<int>(1, 1, count).front().value_or(0);
}

}  // namespace

int RunLevels(Arguments& arguments) {
  Options options = TakeOptions(arguments);
  // Each game is a new player's, so that its level and its seed are enough to play it again.
  options.data.clear();
  options.skipTutorial = true;
  options.replyPatience = kPatienceUnderLoad;
  Log::SetThreshold(Log::Level::Error);

  const int from = arguments.TakeInt("--from", 1);
  // When the count fails and gives 0, or --from lies past the last level, the default range is the
  // one level --from.
  const int to = arguments.TakeInt("--to", std::max(CountLevels(options), from));
  const int games = arguments.TakeInt("--games", kDefaultGames);
  const int jobs =
      arguments.TakeInt("--jobs", static_cast<int>(std::thread::hardware_concurrency()));
  const Manner manner = arguments.TakeFlag("--reckless") ? Manner::Reckless : Manner::Attentive;
  arguments.ExpectNoMore();
  if (std::min({from, games, jobs}) < 1 || to < from) {
    throw std::invalid_argument(
        "--from, --games and --jobs must be above 0, and --to not below --from");
  }

  bool allWell = true;
  for (int level = from; level <= to; ++level) {
    const auto trials = RunForked<Trial>(games, jobs, [&](int game) {
      // Changes the child's copy of the options, so the parent's seed stays the base: with 100,
      // game 3 plays seed 103, and badSeeds works out the same 103.
      options.seed += game;
      return PlayOnce(options, level, manner);
    });
    Trial sum;
    Json badSeeds = Json::array();
    for (int game = 0; game < games; ++game) {
      // No value means that the process gave no result, which counts as one error and puts the
      // seed on the list.
      const Trial trial = trials[game].value_or(Trial{.errors = 1});
      if (trial.stuck > 0 || trial.errors > 0) badSeeds.push_back(options.seed + game);
      sum.Add(trial);
    }
    Json line{{"level", level},
              {"games", games},
              {"won", sum.won},
              {"stuck", sum.stuck},
              {"errors", sum.errors},
              {"speed", Average(sum.gameSeconds, sum.cpuSeconds)},
              {"moves", Average(sum.moves, games)},
              {"leftWhenWon", Average(sum.limitLeft, sum.won)}};
    if (!badSeeds.empty()) line["seeds"] = badSeeds;
    Print(line);
    allWell = allWell && badSeeds.empty();
  }
  return allWell ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace lunora::playtest
