#pragma once

namespace lunora::inline foundation {

/// The steps of the guided tutorial. Preferences hold the numbers, so they stay as they are,
/// although `TaskReconstruct` is played before `taskReconstructInventoryPopup`.
enum class TutorialState {
  Done,
  Welcome,
  PreGamePlay,
  PreGamePlayPopup,
  WinFirstGame,
  TaskBuyStuff,
  TaskBuyStuffPopUp,
  TaskBuyStuffConfirmPopup,
  taskReconstructInventoryPopup,
  TaskReconstruct,
  TaskReconstructFinish,
  finishTutorial
};

}  // namespace lunora::inline foundation
