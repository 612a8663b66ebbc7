#pragma once

#include "playtest/driver.h"

namespace lunora::playtest {

enum class Manner {
  /// Takes 1.5 s over each move, and uses no booster.
  Attentive,
  /// Also makes bad swaps, uses boosters and touches the board while it moves.
  Reckless,
};

enum class Ending {
  Won,
  Lost,
  /// A minute passed with no move and no end.
  Stuck,
};

/// Makes the best move on a board that waits for one.
void TakeTurn(Driver& driver);

/// Plays the level that is loaded, or being loaded, by touches until it ends.
Ending PlayLevel(Driver& driver, Manner manner = Manner::Attentive);

}  // namespace lunora::playtest
