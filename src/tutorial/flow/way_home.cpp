/*
 * Polls each frame for the next level's popup and, once it is open, starts a single popup step on
 * it that ends when its close button is pressed.
 */
#include "tutorial/flow/way_home.h"

#include "foundation/frame/sorting_layers.h"
#include "foundation/tutorial/basic_tutorial_manager.h"
#include "match3/popups/popup_pre_play.h"
#include "tutorial/overlay/tutorial_step.h"

namespace lunora::tutorial {
namespace {

/// Waits on its canvas for the next level's popup.
class WayHome : public Component {
 private:
  void Update() override {
    if (!match3::PopupPrePlay::IsOpen()) return;
    match3::PopupPrePlay& popup = *match3::PopupPrePlay::Instance();
    // The empty callback is not called: a step about this popup ends without it.
    TutorialStep::Spawn(Object()).StartTutorial(popup, {popup.closeButton->Object()},
                                                *popup.closeButton,
                                                TutorialDialog::Load("way_home"), {});
    // Left enabled, it would spawn another step every frame while the popup stays open.
    SetEnabled(false);
  }
};

}  // namespace

void AddWayHome(GameObject& scene) {
  if (!BasicTutorialManager::Instance()->isOnTutorial) return;
  ScreenCanvas::Create(scene, "WayHome", CanvasSorting::kTutorial).Add<WayHome>();
}

}  // namespace lunora::tutorial
