/*
 * Keeps the guided tutorial's current step both in memory and in the preferences. `Setup` needs
 * the player's level, decides whether to begin, and reads the stored step back. `SetMainState`
 * writes both copies and then tells the listeners.
 */
#include "foundation/tutorial/basic_tutorial_manager.h"

#include "engine/resources/prefs.h"
#include "foundation/frame/game_constants.h"
#include "foundation/player/user_data_manager.h"

namespace lunora::inline foundation {
namespace {

using GameConstants::FIRST_INSTALL_KEY;

void Store(TutorialState state) {
  Prefs::SetInt(GameConstants::TUTORIAL_STATE, static_cast<int>(state));
}

/// A number that is no step would leave the player in a tutorial that never moves on.
TutorialState Stored() {
  const auto state = static_cast<TutorialState>(Prefs::GetInt(GameConstants::TUTORIAL_STATE));
  // A step added after `finishTutorial` would be read back as `Done` unless this bound moves with
  // it.
  const bool isStep = state > TutorialState::Done && state <= TutorialState::finishTutorial;
  return isStep ? state : TutorialState::Done;
}

}  // namespace

void BasicTutorialManager::Awake() {
  Singleton::Awake();
  welcomeDialog = TutorialDialog::Load("welcome");
  playMatch3Dialog = TutorialDialog::Load("play_button");
  preplayPopupDialog = TutorialDialog::Load("pre_play");
  taskBuyStuffDialog = TutorialDialog::Load("shop_button");
  taskBuyStuffPopupDialog = TutorialDialog::Load("shop");
  taskBuyPopupConfirmDialog = TutorialDialog::Load("buy");
  taskReconstruct = TutorialDialog::Load("storage_button");
  taskReconstructInventoryPopup = TutorialDialog::Load("storage");
  winFirstGame = TutorialDialog::Load("first_win");
  taskReconstructFinish = TutorialDialog::Load("placed");
  finishTutorial = TutorialDialog::Load("farewell");
}

void BasicTutorialManager::Setup() {
  const bool isNew = UserDataManager::Instance()->Level() == 1;
  // Stored before `Stored` reads it, so a new player takes the same path as a returning one. The
  // install mark is set below, so a second login at level 1 resumes the saved step instead of
  // going back to `Welcome`.
  if (isNew && Prefs::GetFloat(FIRST_INSTALL_KEY) == 0) Store(TutorialState::Welcome);
  tutorialState = Stored();
  isOnTutorial = tutorialState != TutorialState::Done;
  if (isNew || !isOnTutorial) Prefs::SetFloat(FIRST_INSTALL_KEY, 1);
}

void BasicTutorialManager::SetMainState(TutorialState state) {
  Store(state);
  tutorialState = state;
  if (state == TutorialState::Done) isOnTutorial = false;
  // Raised last, so that listeners already see the new step and flag.
  mainStateSet();
}

}  // namespace lunora::inline foundation
