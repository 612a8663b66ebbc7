#pragma once

#include "foundation/frame/singleton.h"
#include "foundation/tutorial/tutorial_state.h"
#include "tutorial/overlay/tutorial_step.h"

namespace lunora::tutorial {

class PlacingGuide;

/// Leads a new player through the home: to the first level, and afterwards through buying a bed and
/// placing it. Each step puts up an overlay, and enters the next step when that completes. While a
/// popup is explained, the stored step is the one that opens it, which is where a restart resumes.
class MainTutorialController : public Singleton<MainTutorialController> {
 public:
  /// Where the overlays go.
  Ref<GameObject> mainCanvas;
  Ref<Button> playMatch3Btn, shopBtn, inventoryBtn;
  /// Keeps touches from the menu and the room in the gaps between overlays.
  Ref<PointerTarget> shield;
  Ref<PlacingGuide> placingGuide;
  float waitForSceneLoad = 2;

 private:
  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;

  Routine IEResume();
  /// Stores `state` and runs its entry.
  void Enter(TutorialState state);
  void TutorialStateUpdate();

  Routine IEPrePlayPopup();
  Routine IEShopPopup();
  Routine IEBuyPopup();
  Routine IEInventoryButton();
  Routine IEInventoryPopup();
  Routine IEPlacing();

  void DialogStep(const TutorialDialog& dialog, TutorialState next);
  void ButtonStep(const TutorialDialog& dialog, Button& target, bool isTargetRight, float fogScale,
                  TutorialState next);
  void PopupStep(const TutorialDialog& dialog, Popups& popup, TutorialStep::Parts parts,
                 Button& endButton, TutorialState next);
  /// An overlay for talk. It fades in, unless it takes over from another.
  TutorialStep& SpawnTalk();
  Action DespawnAndEnter(TutorialStep& overlay, TutorialState next);
  Routine IEDespawnWhenClosed(Ref<TutorialStep> overlay, Ref<Popups> popup);

  Ref<GameObject> canvas3_, canvas4_;
  /// The game time at which the last talk ended.
  double talkEndedAt_ = -1;
};

/// Adds the tutorial to the home's `scene`, once that is built.
void AddMainTutorial(GameObject& scene);

}  // namespace lunora::tutorial
