#pragma once

#include "engine/core/signal.h"
#include "foundation/frame/singleton.h"
#include "foundation/tutorial/tutorial_dialog.h"
#include "foundation/tutorial/tutorial_state.h"

namespace lunora::inline foundation {

/// Knows whether the guided tutorial runs and at which step, for the screens that behave
/// differently meanwhile. The step is kept in the preferences, so that a restart resumes there.
class BasicTutorialManager : public Singleton<BasicTutorialManager> {
 public:
  /// What Lunoria says at each step.
  TutorialDialog welcomeDialog, playMatch3Dialog, preplayPopupDialog, taskBuyStuffDialog,
      taskBuyStuffPopupDialog, taskBuyPopupConfirmDialog, taskReconstruct,
      taskReconstructInventoryPopup, winFirstGame, taskReconstructFinish, finishTutorial;

  TutorialState tutorialState = TutorialState::Done;
  bool isOnTutorial = false;
  /// Raised by `SetMainState`, upon which the room's camera is free to move and zoom.
  Signal<> mainStateSet;

  /// Decides at login whether the tutorial starts, resumes or is over.
  void Setup();

  /// Stores the step. `Done` ends the tutorial; no step starts it.
  void SetMainState(TutorialState state);

 private:
  void Awake() override;
};

}  // namespace lunora::inline foundation
