#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/frame/singleton.h"
#include "match3/board/board.h"
#include "match3/level/combo_message.h"
#include "match3/level/game_state.h"
#include "match3/rules/level_file.h"
#include "match3/rules/target_object.h"

namespace lunora::match3 {

class BoardFiller;
class BoosterControl;
class PreWinBonus;
class TurnLoop;

/// The controller of a level: its state, its limit and its goals, from the intro panel to the win
/// or the loss. The level file's values are its own, and `Limit` counts down in play. The work on
/// the board is done by the components that `AddLevelController` puts beside it.
class LevelManager : public Singleton<LevelManager>, public LevelFile {
 public:
  /// For the board's own objects, which cannot outlive it.
  static LevelManager& THIS() { return *Instance(); }

  /// The parent of the cells and pieces.
  Ref<GameObject> GameField;
  /// The root of the level's UI.
  Ref<GameObject> Level;
  /// The intro panel, and the menu that the back key opens.
  Ref<GameObject> prePlayObj;
  Ref<GameObject> pauseMenu;
  /// The note that a tap skips the pre-win bonus.
  Ref<GameObject> tapObj;
  /// The moves counter, where the trails of that bonus start.
  Ref<GameObject> moves;
  /// Shows a combo message, by the clip "ComboText" of its object's animator.
  Ref<SpriteRenderer> messageSprite;
  /// In rising `count`.
  std::vector<ComboMessage> comboMessage;
  /// What the hammer shakes, each by the clip "Shake_Board".
  std::vector<Ref<Animator>> shakeObject;
  float squareWidth = 1.2f;
  float squareHeight = 1.2f;
  /// What one continue after a loss gives.
  int ExtraFailedMoves = 5;
  int ExtraFailedSecs = 30;

  Ref<TurnLoop> turn;
  Ref<BoardFiller> filler;
  Ref<BoosterControl> boosters;
  Ref<PreWinBonus> preWinBonus;

  Board board;
  TargetList targetObject;
  int currentLevel = 1;
  int Score = 0;
  /// The block layers that are left.
  int TargetBlocks = 0;
  /// How many moves have been made.
  int moveID = 0;
  /// `Limit` at the moment the goals were met.
  int moveLeft = 0;

  GameState gameStatus() const { return status_; }
  bool IsPlaying() const { return status_ == GameState::Playing; }
  /// Enters `state`, also when the level is in it already. A won level only goes on to `Win`.
  void SetGameStatus(GameState state);

  bool HasGoal(Target type) const;
  void CountMove();
  /// Grants moves or seconds.
  void AddToLimit(int extra);
  /// Decides the level as soon as the board has settled.
  void CheckWinLose();

  void EndAnimGamField();
  void HammerDown();
  void ShowPauseMenu();
  void MenuPlayEvent();

 protected:
  void Awake() override;

 private:
  void PrepareGame();
  void EnableMap();
  /// False when the level cannot be played.
  bool LoadLevel();
  Routine IEReturnHome();
  void InitLevel();
  Routine IETimeTick();
  Routine IECheckWinLose();
  void EnterPreWinAnimations();
  void EnterWin();
  void EnterGameOver();

  GameState status_ = GameState::Map;
};

/// Adds a `LevelManager` to `object`, with the hint search and the other components that it needs.
LevelManager& AddLevelController(GameObject& object);

}  // namespace lunora::match3
