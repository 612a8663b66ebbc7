/*
 * Describes the level in play as JSON for `state` and `expect`, and names its state for
 * Driver::Until, reading LevelManager afresh on each call and changing nothing.
 */
#include "playtest/bot/level_probe.h"

#include "match3/level/level_manager.h"
#include "match3/rules/board_drawing.h"
#include "match3/turn/turn_loop.h"

namespace lunora::playtest {

using namespace match3;

Json LevelState() {
  const Ref<LevelManager> level = LevelManager::Instance();
  // Becomes JSON null, so that `expect /level null` holds outside a level.
  if (!level) return nullptr;
  Json goals = Json::array();
  for (const TargetObject& goal : level->targetObject) {
    goals.push_back({{"needed", goal.targetCount}, {"collected", goal.countCollected}});
  }
  return {{"number", level->currentLevel},
          {"state", ToString(level->gameStatus())},
          {"limit", level->Limit},
          {"blocked", level->turn->DragBlocked()},
          {"goals", goals},
          {"board", DrawBoard(level->board.State())}};
}

std::string LevelStateName() {
  const Ref<LevelManager> level = LevelManager::Instance();
  return std::string(level ? ToString(level->gameStatus()) : "");
}

}  // namespace lunora::playtest
