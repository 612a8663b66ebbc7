/*
 * Plays a loaded level frame by frame until it is won, lost or stuck. While the board takes moves,
 * a pause builds up and TakeTurn then makes one chosen move. In a reckless manner, the frames
 * between turns also give Mischief its chance.
 */
#include "playtest/bot/level_player.h"

#include "match3/level/level_manager.h"
#include "playtest/bot/board_hands.h"
#include "playtest/bot/mischief.h"

namespace lunora::playtest {
namespace {

using namespace match3;

constexpr double kThinkingSeconds = 1.5;
// Counted from the last progress, so a long level that keeps moving is not stuck.
constexpr double kStuckSeconds = 60;

/// Changes whenever the level gets anywhere. The pre-win bonus does so by spending moves.
std::pair<int, int> Progress(const LevelManager& level) {
  // The limit counts only during the bonus; at other times it is -1, so a timed level's running
  // clock does not pass for progress.
  return {level.moveID,
          level.gameStatus() == match3::GameState::PreWinAnimations ? level.Limit : -1};
}

}  // namespace

void TakeTurn(Driver& driver) {
  const LevelManager& level = LevelManager::THIS();
  // A level without a move limit reports the largest int, so the choice is not made as if moves
  // were running out.
  const int movesLeft = level.limitType == LIMIT::MOVES ? level.Limit : INT_MAX;
  if (const auto move = ChooseMove(level.board.State(), level.targetObject, movesLeft)) {
    MakeMove(driver, *move);
  }
}

Ending PlayLevel(Driver& driver, Manner manner) {
  if (!driver.RunUntil([] { return bool(LevelManager::Instance()); })) {
    throw std::runtime_error("no level is being played");
  }
  const Ref<LevelManager> level = LevelManager::Instance();
  Mischief mischief(driver.GetOptions().seed);
  auto progress = Progress(*level);
  // The bot counts frames itself, as game time stands still in a paused app.
  int framesSinceProgress = 0;
  int framesThinking = 0;
  while (++framesSinceProgress * Driver::kFrameSeconds < kStuckSeconds) {
    // The reference turns empty when the level is gone, so this is tested before each use.
    if (!level) throw std::runtime_error("the level was left");
    if (level->gameStatus() == match3::GameState::Win) return Ending::Won;
    if (level->gameStatus() == match3::GameState::GameOver) return Ending::Lost;
    // exchange stores the new pair and gives back the old one, so this compares old with new.
    if (std::exchange(progress, Progress(*level)) != progress) framesSinceProgress = 0;

    // The pause has to be unbroken: a single frame in which the board takes no move starts it
    // again.
    framesThinking = BoardTakesMoves() ? framesThinking + 1 : 0;
    if (framesThinking * Driver::kFrameSeconds >= kThinkingSeconds) {
      framesThinking = 0;
      TakeTurn(driver);
    } else if (manner == Manner::Reckless) {
      mischief.Perhaps(driver);
    }
    driver.Frame();
  }
  return Ending::Stuck;
}

}  // namespace lunora::playtest
