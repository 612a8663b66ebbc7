#pragma once

#include "engine/core/signal.h"

namespace lunora::match3 {

/// What a level announces. They are reached by `Service<LevelEvents>()`, so that a listener can
/// connect before the level's controller exists.
struct LevelEvents {
  /// Never raised: the game has no level map.
  Signal<> OnMapState;
  /// The level's files have been read; its board is not built yet.
  Signal<> OnEnterGame;
  /// The board has been filled or reshuffled. Comes several times for each.
  Signal<> OnLevelLoaded;
  Signal<> OnMenuPlay;
  Signal<> OnMenuComplete;
  /// The pointer went down during play.
  Signal<> OnStartPlay;
  Signal<> OnWin;
  Signal<> OnLose;
};

}  // namespace lunora::match3
