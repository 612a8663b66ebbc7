#pragma once

#include "match3/level/level_manager.h"

namespace lunora::match3 {

/// Starts play when the board's entry animation has ended.
class GameFieldAnim : public Component {
 public:
  void EndAnimGamField() {
    LevelManager::THIS().SetGameStatus(GameState::Playing);
    LevelManager::THIS().EndAnimGamField();
  }
};

}  // namespace lunora::match3
