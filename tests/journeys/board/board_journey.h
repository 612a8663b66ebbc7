#pragma once

#include "journeys/journey.h"
#include "match3/board/item.h"
#include "match3/level/level_manager.h"
#include "playtest/bot/board_hands.h"

namespace lunora::playtest {

/// Everything about a test's level but its drawing.
struct LevelPlan {
  std::string limit = "0/20";
  std::string goals = R"({"type": "COLLECT", "icon": "triangle", "color": 5, "targetCount": 99})";
  /// A cell that is listed twice has two layers.
  match3::GridPositions blocks;
  int colors = 6;
};

/// A journey on a small drawn board.
class BoardJourney : public Journey {
 protected:
  static constexpr int kLevel = 2;
  /// For a test that needs a level, and nothing of its pieces.
  const match3::BoardDrawing kAnyBoard = match3::BoardDrawing(6, "aaaaaa");

  static match3::LevelManager& Level() { return match3::LevelManager::THIS(); }
  static match3::BoardDrawing Board() { return DrawBoard(Level().board.State()); }

  /// Starts a level with the cells of `drawing`, and leaves its pieces to chance.
  void StartLevel(const match3::BoardDrawing& drawing, const LevelPlan& plan = {});
  /// The same with the drawing's pieces. Its dots, and all pieces that fall in later, have no
  /// colour and so never match; they show as "?".
  void Arrange(const match3::BoardDrawing& drawing, const LevelPlan& plan = {});

  /// Makes a move, and runs until the board has settled.
  void Play(BotMove move);
  int TimesHeard(std::string_view clip);

  /// An x for each cell in which a piece has been destroyed since `Arrange`.
  match3::BoardDrawing struck;

 private:
  bool loggedIn_ = false;
};

}  // namespace lunora::playtest
