#pragma once

#include <string_view>

namespace lunora::match3 {

/// The state of a level. It runs `PrepareGame`, `WaitForPopup`, `Playing` (with trips to
/// `RegenLevel` and `GameOver`), `PreWinAnimations`, `Win`.
enum class GameState {
  Map,
  PrepareGame,
  Playing,
  Highscore,
  GameOver,
  Pause,
  PreWinAnimations,
  Win,
  WaitForPopup,
  WaitAfterClose,
  BlockedGame,
  Tutorial,
  PreTutorial,
  WaitForPotion,
  PreFailed,
  RegenLevel,
};

std::string_view ToString(GameState state);

}  // namespace lunora::match3
