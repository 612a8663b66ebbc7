#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "foundation/popups/popups.h"
#include "foundation/tutorial/tutorial_dialog.h"

namespace lunora::tutorial {

class Callout;
class Finger;
class Speech;
class Spotlight;

/// The overlay of one step of the tutorial. It fogs the screen, takes every touch, and lifts only
/// what the step is about out of the fog. It comes from the pool, is started in one of three ways,
/// and calls `onComplete` once.
class TutorialStep : public PointerTarget {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/Tutorial/TutorialStep";
  using Lines = std::vector<std::string>;
  using Parts = std::vector<Ref<GameObject>>;

  Ref<Spotlight> fogHighlightBG;
  Ref<GameObject> fogBG;
  /// Unseen, it keeps touches from all of a popup but its end button, also while there is no fog.
  Ref<GameObject> popupCover;
  Ref<Speech> speech;
  Ref<Callout> callout;
  Ref<Finger> fingerTutorial;

  /// Takes an overlay from the pool.
  static TutorialStep& Spawn(GameObject& canvas);

  /// Only talk, which ends when its last line is tapped away.
  void StartTutorial(Lines listDialog, bool isLunora, Action onComplete);

  /// Talk about a button, which ends when that is pressed. The talk stands on the other side of the
  /// screen, and with `isTargetOnTop` above the button's row.
  void StartTutorial(Lines listDialog, bool isLunora, Button& highlightTarget, bool isTargetRight,
                     bool isTargetOnTop, float fogScale, Action onComplete);

  /// Goes through the parts of an open popup, one for each line, and ends when `highlightTargetBtn`
  /// is pressed. The popup stays below the overlay for good. The pre-play popup leads out of the
  /// scene, so its step never completes.
  void StartTutorial(Popups& tutorialPopup, Parts listHighlight, Button& highlightTargetBtn,
                     const TutorialDialog& tutorialDialog, Action onComplete);

  bool TakesClicks() const override { return true; }

 private:
  enum class Mode { Dialog, Button, Popup };

  void OnClick(const PointerEvent& event) override;

  void Begin(Mode mode, Lines lines, Action onComplete);
  void EndOnPress(Button& button);
  bool HasLinesLeft() const { return dialogIndex_ < listDialog_.size(); }
  void SayNextLine();
  Routine IEOpenPopupLines(Ref<Button> endButton);
  void SetHighlightDialogList();
  Routine IEWaitForDialogFinish(Action onComplete);
  void HideAll();
  /// Lifts `object` to `order` until the step ends.
  void SetCanvas(GameObject& object, Sorting order);

  Mode mode_ = Mode::Dialog;
  Lines listDialog_;
  /// The next line.
  std::size_t dialogIndex_ = 0;
  bool isFinishDialog_ = false;
  Subscription endButton_;
  Ref<Popups> tutorialPopup_;
  Parts listHighlight_;
  std::vector<bool> listIsHighlight_;
  std::vector<Ref<Canvas>> listHighlightCanvas_;
};

void BuildTutorialStep(GameObject& object);

}  // namespace lunora::tutorial
