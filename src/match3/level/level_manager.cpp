/*
 * Runs a level as a state machine: `SetGameStatus` stores the new state and then runs that state's
 * entry step. `Awake` enters `PrepareGame`, which reads the level's files and opens the intro
 * panel; `WaitForPopup` builds the board. In play, moves and the clock use up `Limit`, and
 * `IECheckWinLose` waits for a settled board before it picks the win or the loss. A win goes
 * through the pre-win bonus, which enters `Win` when it ends or is skipped.
 */
#include "match3/level/level_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "foundation/audio/sounds.h"
#include "foundation/frame/scene_load_manager.h"
#include "foundation/hud/hud_manager.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/popups/toast.h"
#include "foundation/tutorial/basic_tutorial_manager.h"
#include "foundation/util/saturate.h"
#include "match3/board/board_builder.h"
#include "match3/boosters/booster_control.h"
#include "match3/effects/sound_base.h"
#include "match3/global/init_script.h"
#include "match3/hud/progress_bar_script.h"
#include "match3/level/level_camera.h"
#include "match3/level/level_events.h"
#include "match3/level/level_records.h"
#include "match3/level/level_source.h"
#include "match3/level/pre_win_bonus.h"
#include "match3/popups/popup_lose.h"
#include "match3/popups/popup_win.h"
#include "match3/turn/ai.h"
#include "match3/turn/board_filler.h"
#include "match3/turn/board_input.h"
#include "match3/turn/turn_loop.h"

namespace lunora::match3 {
namespace {

constexpr double kWinLosePoll = 0.5;
constexpr double kToastSeconds = 1.5;
constexpr float kLosePopupDelay = 1;

}  // namespace

LevelManager& AddLevelController(GameObject& object) {
  LevelManager& level = object.Add<LevelManager>();
  // `Awake` and the steps it leads to use `filler` and `boosters`, so these pointers must be set
  // before it runs.
  level.turn = object.Add<TurnLoop>();
  level.filler = object.Add<BoardFiller>();
  level.boosters = object.Add<BoosterControl>();
  level.preWinBonus = object.Add<PreWinBonus>();
  object.Add<BoardInput>();
  object.Add<AI>();
  return level;
}

void LevelManager::Awake() {
  Singleton::Awake();
  HUDManager::Instance()->Hide();
  SetGameStatus(GameState::PrepareGame);
  filler->bonusData = ChosenBonuses();
  UserDataManager::Instance()->showIAP = 1;
}

void LevelManager::SetGameStatus(GameState state) {
  if (status_ == GameState::Win) return;
  // Once the goals are met only `Win` is let through, so a late loss or resume changes nothing. A
  // repeated `PreWinAnimations` is dropped too; it would record the win and owe its gold a second
  // time.
  if (status_ == GameState::PreWinAnimations && state != GameState::Win) return;
  status_ = state;
  switch (state) {
    case GameState::PrepareGame:
      return PrepareGame();
    case GameState::WaitForPopup:
      return InitLevel();
    case GameState::Playing:
      // The pause menu resumes by entering `Playing` from `Playing`, so this step must bear being
      // run again in the middle of a level.
      Time::SetScale(1);
      return AI::Instance()->CheckPossibleCombines();
    case GameState::GameOver:
      return EnterGameOver();
    case GameState::PreWinAnimations:
      return EnterPreWinAnimations();
    case GameState::Win:
      return EnterWin();
    default:
      return;
  }
}

void LevelManager::PrepareGame() {
  if (UserDataManager::Instance()->UserData.settings.music_volume > 0) {
    Sounds::ApplyVolumes();
    Audio::PlayMusic(Sounds::Music_Game);
  }
  boosters->SetActivatedBoost(nullptr);
  Score = 0;
  moveID = 0;
  EnableMap();
  // A level that cannot be played stops here: the intro panel is not opened, `OnEnterGame` is not
  // raised, and the routine takes the player home.
  if (!LoadLevel()) {
    StartRoutine(IEReturnHome());
    return;
  }
  // Needs the level data that `LoadLevel` has just read. The board is still empty at this point,
  // as `InitLevel` builds it only after the intro panel.
  TargetBlocks = CountBlockLayers(*this);
  prePlayObj->SetActive(true);
  Service<LevelEvents>().OnEnterGame();
}

void LevelManager::EnableMap() {
  ResetLevelCamera();
  Service<LevelCounters>().DateOfExit = DateTimeManager::NowAsText();
  Level->SetActive(true);
  GameField->DestroyChildren();
  GameField->position = {};
  // Emptied together with the field, so that the board does not go on listing squares whose
  // objects were destroyed above.
  board = {};
}

bool LevelManager::LoadLevel() {
  UserDataManager& player = *UserDataManager::Instance();
  currentLevel = player.Level();
  player.canBuyMoves = true;
  // Assigns only the `LevelFile` part of this object. `Limit` and the layout start afresh, while
  // the state, the score and the component pointers are left alone.
  static_cast<LevelFile&>(*this) = LoadDataFromLocal(currentLevel);
  if (const auto bar = ProgressBarScript::Instance()) bar->InitBar();

  const std::optional<TargetLevel> goals = LoadTargetLevel(currentLevel);
  targetObject = goals ? goals->targets : TargetList();
  // Holds the reason why the level cannot be played, and is empty for a good one, hence the
  // negation in the result.
  const auto flaw = goals ? WhyUnplayable(*this) : "it has no goals";
  if (flaw) Log::Error("Level {} cannot be played: {}", currentLevel, *flaw);
  return !flaw;
}

Routine LevelManager::IEReturnHome() {
  // Comes before the first wait, so the bonuses are given back even if the routine does not live
  // to its end.
  RefundBonuses();
  // Waits one frame in any case, then for as long as the transition into this scene lasts, so that
  // the next load does not start inside it.
  do {
    co_await NextFrame();
  } while (SceneLoadManager::Instance()->isTrasitioning);
  Toast::Show("This level can't be played right now");
  co_await Seconds(kToastSeconds);
  SceneLoadManager::Instance()->LoadScene(SceneName::Main);
}

void LevelManager::InitLevel() {
  GameField->SetActive(true);
  // The order counts: the board is generated before the filler works on it, and listeners hear of
  // it only when both are done.
  GenerateLevel(*this);
  filler->ReGenLevel();
  if (limitType == LIMIT::TIME) StartRoutine(IETimeTick());
  Service<LevelEvents>().OnLevelLoaded();
}

void LevelManager::EndAnimGamField() {
  Log::Info("generate shake");
}

Routine LevelManager::IETimeTick() {
  // Counting from the start keeps the clock from losing part of a frame each second.
  for (double next = Time::Now() + 1;; next += 1) {
    if (IsPlaying()) {
      // The clock ticks in every state but takes seconds only in `Playing`. At zero it keeps
      // ticking, so a check that is passed over while pieces move is made by a later tick.
      Limit = std::max(Limit - 1, 0);
      if (turn->IsSettled()) CheckWinLose();
    }
    // Waits for a point in time and not for a fixed second: started at 10.0 and resumed late at
    // 11.03, it waits 0.97 s to tick at 12.
    co_await Seconds(next - Time::Now());
  }
}

bool LevelManager::HasGoal(Target type) const {
  return std::ranges::count(targetObject, type, &TargetObject::type) > 0;
}

void LevelManager::CountMove() {
  if (limitType == LIMIT::MOVES) --Limit;
  ++moveID;
}

void LevelManager::AddToLimit(int extra) {
  Limit = SaturatingAdd(Limit, extra);
}

void LevelManager::CheckWinLose() {
  // Several of these routines may wait at once. The first to decide the level leaves `Playing`,
  // and the others then end without effect.
  StartRoutine(IECheckWinLose());
}

Routine LevelManager::IECheckWinLose() {
  while (!turn->IsSettled()) co_await Seconds(kWinLosePoll);
  if (!IsPlaying()) co_return;
  // `CountMove` may take the limit below zero; it is brought back before it is compared or kept as
  // `moveLeft`.
  Limit = std::max(Limit, 0);
  // The goals are tested before the limit, so a last move that meets them wins with nothing left.
  if (AllDone(targetObject)) {
    // Kept before the state changes: entering it scores the win by `moveLeft`, and the bonus then
    // counts `Limit` down.
    moveLeft = Limit;
    SetGameStatus(GameState::PreWinAnimations);
  } else if (Limit == 0) {
    SetGameStatus(GameState::GameOver);
  }
}

void LevelManager::EnterPreWinAnimations() {
  // The win is recorded before the bonus plays, so skipping the bonus does not change what is
  // earned.
  RecordWin(currentLevel, moveLeft);
  // Play went on behind the menu, and the win that it would hide cannot be paused.
  pauseMenu->SetActive(false);
  preWinBonus->Begin();
}

void LevelManager::EnterWin() {
  tapObj->SetActive(false);
  InitScript& script = *InitScript::Instance();
  if (!script.losingLifeEveryGame) script.AddLife(1);
  Service<LevelEvents>().OnMenuComplete();
  PopupWin::Show();
  SoundBase::Play(Sound::popupWin);
  BasicTutorialManager& tutorial = *BasicTutorialManager::Instance();
  if (tutorial.isOnTutorial) tutorial.SetMainState(TutorialState::WinFirstGame);
  Service<LevelEvents>().OnWin();
}

void LevelManager::EnterGameOver() {
  // The state is `GameOver` already, so the clock takes no more seconds while the popup is
  // awaited.
  Tweens::After(Object(), kLosePopupDelay, PopupLose::Show);
  Service<LevelEvents>().OnLose();
}

void LevelManager::HammerDown() {
  for (const Ref<Animator>& shaken : shakeObject) shaken->Play("Shake_Board");
}

void LevelManager::ShowPauseMenu() {
  // The state stays `Playing` behind the menu, so a timed level goes on losing seconds.
  if (IsPlaying()) pauseMenu->SetActive(true);
}

void LevelManager::MenuPlayEvent() {
  Service<LevelEvents>().OnMenuPlay();
}

}  // namespace lunora::match3
