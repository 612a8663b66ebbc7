/*
 * Turns a level's state into its name, with the enum's value as the index into a table.
 */
#include "match3/level/game_state.h"

#include <array>

namespace lunora::match3 {

std::string_view ToString(GameState state) {
  // The order must follow `GameState`: `Playing` is 2 and so takes the third name.
  static constexpr std::array<std::string_view, 16> kNames{
      "Map",          "PrepareGame",    "Playing",          "Highscore",
      "GameOver",     "Pause",          "PreWinAnimations", "Win",
      "WaitForPopup", "WaitAfterClose", "BlockedGame",      "Tutorial",
      "PreTutorial",  "WaitForPotion",  "PreFailed",        "RegenLevel"};
  // `at` throws for a value outside the table.
  return kNames.at(static_cast<std::size_t>(state));
}

}  // namespace lunora::match3
