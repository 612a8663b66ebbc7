/*
 * Runs one tutorial step at a time in one of three modes: plain dialogue, a button to press, or a
 * popup explained line by line. Each StartTutorial calls Begin first, which resets the state,
 * hides the parts and starts the routine that waits for the end; then it shows what its mode
 * needs. Taps lead through the lines. The last tap of a dialogue, or a press on the step's button,
 * sets isFinishDialog_, and the waiting routine then cleans up and reports.
 */
#include "tutorial/overlay/tutorial_step.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/scene/pool.h"
#include "foundation/audio/sounds.h"
#include "match3/popups/popup_pre_play.h"
#include "tutorial/overlay/callout.h"
#include "tutorial/overlay/finger.h"
#include "tutorial/overlay/orders.h"
#include "tutorial/overlay/speech.h"
#include "tutorial/overlay/spotlight.h"

namespace lunora::tutorial {
namespace {

/// The time that a popup is seen whole before the fog comes over it.
constexpr float kFirstPopupLineDelay = 0.6f;
constexpr float kFogSeconds = 0.2f;

}  // namespace

TutorialStep& TutorialStep::Spawn(GameObject& canvas) {
  return *Pool::Spawn<TutorialStep>(kTemplatePath, canvas);
}

void TutorialStep::StartTutorial(Lines listDialog, bool isLunora, Action onComplete) {
  Begin(Mode::Dialog, std::move(listDialog), std::move(onComplete));
  fogBG->SetActive(true);
  speech->Show(isLunora, /*atLeft=*/true, /*raised=*/false);
  SayNextLine();
}

void TutorialStep::StartTutorial(Lines listDialog, bool isLunora, Button& highlightTarget,
                                 bool isTargetRight, bool isTargetOnTop, float fogScale,
                                 Action onComplete) {
  Begin(Mode::Button, std::move(listDialog), std::move(onComplete));
  EndOnPress(highlightTarget);
  GameObject& target = highlightTarget.Object();
  SetCanvas(target, Order::kSubject);
  fogHighlightBG->target = target;
  fogHighlightBG->holeScale = fogScale;
  fogHighlightBG->Object().SetActive(true);
  fingerTutorial->PointAt(target, isTargetRight);
  speech->Show(isLunora, isTargetRight, isTargetOnTop);
  SayNextLine();
}

void TutorialStep::StartTutorial(Popups& tutorialPopup, Parts listHighlight,
                                 Button& highlightTargetBtn, const TutorialDialog& tutorialDialog,
                                 Action onComplete) {
  Begin(Mode::Popup, tutorialDialog.listDialog, std::move(onComplete));
  EndOnPress(highlightTargetBtn);
  listHighlight_ = std::move(listHighlight);
  listIsHighlight_ = tutorialDialog.listHighlight;
  // Too few flags count as none: with three lines and two flags, no line is highlighted.
  if (listIsHighlight_.size() < listDialog_.size())
    listIsHighlight_.assign(listDialog_.size(), false);

  tutorialPopup_ = tutorialPopup;
  tutorialPopup.Object().SetParent(Object());
  tutorialPopup.Object().SetSiblingIndex(0);
  SetCanvas(tutorialPopup.Object(), Order::kSubject);
  popupCover->SetActive(true);
  // She speaks from the callout, and cannot stand beside the popup as well.
  if (GameObject* twin = tutorialPopup.Object().FindChild("Lunoria")) twin->SetActive(false);
  StartRoutine(IEOpenPopupLines(highlightTargetBtn));
}

void TutorialStep::Begin(Mode mode, Lines lines, Action onComplete) {
  mode_ = mode;
  listDialog_ = std::move(lines);
  dialogIndex_ = 0;
  isFinishDialog_ = false;
  tutorialPopup_ = nullptr;
  HideAll();
  SetEnabled(true);
  StartRoutine(IEWaitForDialogFinish(std::move(onComplete)));
}

void TutorialStep::EndOnPress(Button& button) {
  // The press just sets the flag; the cleanup is left to the waiting routine, outside the button's
  // own handlers.
  endButton_ = button.onClick.Connect([this] { isFinishDialog_ = true; });
}

// A step's own button lies above the overlay, so a press on that never comes here.
void TutorialStep::OnClick(const PointerEvent&) {
  if (mode_ == Mode::Popup) {
    // The first line comes by itself; a hasty tap must not skip it.
    if (dialogIndex_ == 0 || !HasLinesLeft()) return;
    SetHighlightDialogList();
  } else if (speech->IsTyping()) {
    // This tap only completes the line, without the click sound or a step forward.
    return speech->Hurry();
  } else if (mode_ == Mode::Dialog || HasLinesLeft()) {
    SayNextLine();
  } else {
    return;
  }
  Audio::Play(Sounds::Sfx_Btn_Click);
}

void TutorialStep::SayNextLine() {
  if (!HasLinesLeft()) {
    // A dialogue ends with the tap after its last line, or at once if it has no lines. The other
    // modes wait for their button.
    isFinishDialog_ = mode_ == Mode::Dialog;
    return;
  }
  const std::string& line = listDialog_[dialogIndex_++];
  // In a dialogue even the last line asks for a tap, as that ends the step; with a button to
  // press, the last line does not.
  speech->Say(line, mode_ == Mode::Dialog || HasLinesLeft());
}

Routine TutorialStep::IEOpenPopupLines(Ref<Button> endButton) {
  const Wait firstLine = Seconds(kFirstPopupLineDelay);
  // Pressed any sooner, the button could not open the popup that the next step waits for.
  while (Popups::popupOpening()) co_await NextFrame();
  SetCanvas(endButton->Object(), Order::kUnderFog);
  co_await Wait(firstLine);
  // The button may have been pressed during the delay, and the step be over.
  if (!isFinishDialog_ && HasLinesLeft()) SetHighlightDialogList();
}

// Line, flag and part share one index. With flags true, false, true and a single part, only the
// first line gets a highlight.
void TutorialStep::SetHighlightDialogList() {
  const std::size_t i = dialogIndex_++;
  const bool highlights = listIsHighlight_[i] && i < listHighlight_.size();
  GameObject* part = highlights ? listHighlight_[i].Get() : nullptr;
  callout->Show(listDialog_[i], part, tutorialPopup_->Object(), HasLinesLeft());

  // The fog fades in only where there was none, and stays steady from part to part. So this has to
  // be asked before it is switched on below.
  if (part && !fogBG->IsActiveSelf()) {
    fogBG->opacity = 0;
    Tweens::Fade(*fogBG, 1, kFogSeconds);
  }
  fogBG->SetActive(part != nullptr);
  if (!part) return;
  SetCanvas(*fogBG, Order::kFog);
  // Lowered before the new part is lifted: if both are the same object, it ends up above the fog.
  if (i > 0) SetCanvas(*listHighlight_[i - 1], Order::kUnderFog);
  SetCanvas(*part, Order::kHighlight);
}

Routine TutorialStep::IEWaitForDialogFinish(Action onComplete) {
  while (!isFinishDialog_) co_await NextFrame();
  endButton_.Reset();
  HideAll();
  SetEnabled(false);
  // Clears the order of every canvas that the step lifted; one may have been destroyed with its
  // popup by now.
  for (const Ref<Canvas>& canvas : std::exchange(listHighlightCanvas_, {})) {
    if (canvas) canvas->sorting.reset();
  }
  // Has to follow the loop, which clears the popup's canvas as well.
  if (tutorialPopup_) tutorialPopup_->Object().Get<Canvas>()->sorting = Order::kDismissed;
  // Without a popup the cast gives null and the callback runs. It comes last, so that the cleanup
  // cannot undo what it starts.
  if (!dynamic_cast<match3::PopupPrePlay*>(tutorialPopup_.Get())) onComplete();
}

void TutorialStep::HideAll() {
  for (GameObject* part : {&fogHighlightBG->Object(), fogBG.Get(), popupCover.Get(),
                           &speech->Object(), &callout->Object(), &fingerTutorial->Object()}) {
    part->SetActive(false);
  }
}

void TutorialStep::SetCanvas(GameObject& object, Sorting order) {
  const Ref canvas = &object.GetOrAdd<Canvas>();
  canvas->sorting = order;
  // Listed once however often its order changes, for the end of the step to clear.
  if (std::ranges::count(listHighlightCanvas_, canvas) == 0) listHighlightCanvas_.push_back(canvas);
}

}  // namespace lunora::tutorial
