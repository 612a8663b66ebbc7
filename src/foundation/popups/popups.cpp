/*
 * Makes, shows and closes popups on two canvases that are found by tag. A PopupSlot keeps the one
 * instance of a popup class, making it in a routine on the canvas when needed, and hands it to
 * Appear and then to the caller's init. Appear starts a short span, shared by all popups, in which
 * further ones are refused; OpenWhenClear waits that span out. Disappear collects callbacks, and
 * FinishClosing runs them and deactivates the object, which in turn lowers the shared count of
 * active popups.
 */
#include "foundation/popups/popups.h"

#include "engine/audio/audio.h"
#include "engine/scene/find.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "foundation/audio/sounds.h"
#include "foundation/frame/sorting_layers.h"

namespace lunora::inline foundation {
namespace {

constexpr char kCanvas3[] = "Canvas Popup 3";
constexpr char kCanvas4[] = "Canvas Popup 4";
constexpr double kOpeningSeconds = 0.1;
constexpr float kAppearSeconds = 0.4f;
constexpr float kDisappearSeconds = 0.2f;
/// The backdrop is fully dim by this scale, so that it does not flicker as the panel bounces.
constexpr float kDimmedAtScale = 0.7f;

GameObject* CanvasOf(const PopupTemplate& source) {
  return source.canvas == PopupCanvas::Three ? Popups::CanvasPopup3() : Popups::CanvasPopup4();
}

/// Runs `routine` on the popup's canvas, so that it ends with the scene.
void RunOnCanvas(const PopupTemplate& source, Routine routine) {
  // In a scene without that canvas the routine is dropped, so the popup is not made and its
  // callback does not run.
  if (GameObject* canvas = CanvasOf(source))
    canvas->Get<Canvas>()->StartRoutine(std::move(routine));
}

Routine IELoad(detail::PopupSlot* slot, PopupTemplate source,
               detail::PopupSlot::Callback completed) {
  co_await NextFrame();
  // Another show may have made it in the meantime.
  if (!slot->instance || slot->instance->Object().IsDestroyed()) {
    // Deactivated as it is made, so that it stays hidden until Appear activates it.
    slot->instance = Instantiate<Popups>(source.path, *CanvasOf(source),
                                         [](GameObject& object) { object.SetActive(false); });
  }
  if (slot->instance) completed(*slot->instance);
}

void AppearAndInit(Popups& popup, const detail::PopupSlot::Callback& init) {
  popup.Appear();
  // Appear returns nothing, so the active state tells whether a closed popup was shown or refused;
  // init then works on an active object.
  if (popup.Object().IsActive()) init(popup);
}

Routine IEAppearWhenClear(Ref<Popups> popup, detail::PopupSlot::Callback init) {
  while (Popups::popupOpening()) co_await NextFrame();
  // The popup may have been destroyed during the wait. No frame passes between the last test of
  // popupOpening and Appear, so Appear does not refuse it.
  if (popup) AppearAndInit(*popup, init);
}

}  // namespace

GameObject* Popups::CanvasPopup3() {
  return Find::Tagged(kCanvas3);
}

GameObject* Popups::CanvasPopup4() {
  return Find::Tagged(kCanvas4);
}

// A time, where a flag would need someone to lower it after the scene or the tweens have gone.
bool Popups::popupOpening() {
  return Time::Now() < Service<PopupState>().openingUntil;
}

void Popups::Appear() {
  if (popupOpening()) return;
  PopupState& state = Service<PopupState>();
  // A close still under way is ended first. Left running, its tween would hide the popup again
  // after this show.
  FinishClosing();
  Object().MoveToFront();
  Object().SetActive(true);
  // Shown at 5.0 s, it keeps others out until 5.1 s.
  state.openingUntil = Time::Now() + kOpeningSeconds;
  Object().opacity = 1;
  SetInteractable(true);
  Audio::Play(Sounds::Sfx_Show_Popup);
  state.opened(Object().name);

  if (!Panel) return;
  Panel->SetActive(true);
  if (!_isAnimateAppear) return;
  // Sets the panel to nothing at once, so that it is not seen at its old scale before the tween's
  // first step.
  Pose(0);
  transition_.Cancel();
  transition_ = Tweens::Value(Object(), 0, 1, kAppearSeconds, [this](float scale) {
                  Pose(scale);
                }).With(Ease::OutBounce);
}

void Popups::Disappear(Action onClose) {
  SetInteractable(false);
  Audio::Play(Sounds::Sfx_Hide_Popup);
  closing_.push_back(std::move(onClose));
  if (!Panel || !_isAnimateAppear) return FinishClosing();
  // A second call during the closing only adds its callback. Starting the tween again would make
  // the panel jump back to full size.
  if (closing_.size() > 1 && transition_.IsRunning()) return;
  transition_.Cancel();
  transition_ =
      Tweens::Value(Object(), 1, 0, kDisappearSeconds, [this](float scale) { Pose(scale); })
          .With(Ease::InSine)
          .Then([this] { FinishClosing(); });
}

void Popups::FinishClosing() {
  if (closing_.empty()) return;
  transition_.Cancel();
  // Also serves as a mark: Appear sets it to 1, which shows after the loop that a callback has
  // reopened the popup.
  Object().opacity = 0;
  // The list is emptied before the callbacks run, so one that calls Appear or Disappear on this
  // popup does not run them a second time.
  for (const Action& onClose : std::exchange(closing_, {})) {
    if (onClose) Guard("a popup's close callback", onClose);
  }
  // Unless a callback has shown it anew.
  if (Object().opacity == 0) Object().SetActive(false);
}

void Popups::Disable() {
  Object().opacity = 0;
  SetInteractable(false);
}

void Popups::OnEnable() {
  PopupState& state = Service<PopupState>();
  ++state.popupShowing;
  state.locked(true);
}

void Popups::OnDisable() {
  PopupState& state = Service<PopupState>();
  if (--state.popupShowing <= 0) state.locked(false);
}

void Popups::SetInteractable(bool interactable) {
  auto& root = Object().GetOrAdd<CanvasGroup>();
  // BackKey reads interactable from this group, so a closing or disabled popup stops answering the
  // key as well as touches.
  root.interactable = root.blocksRaycasts = interactable;
}

void Popups::Pose(float scale) {
  if (Panel) Panel->scale = Vec2(scale);
  // At scale 0.35 the backdrop is at half its opacity; from 0.7 upwards it stays at 1.
  if (Background) Background->opacity = std::min(scale / kDimmedAtScale, 1.f);
}

void BuildPopupCanvases(GameObject& scene) {
  // CanvasPopup3 and CanvasPopup4 search by this tag, so it must match the constants they use.
  ScreenCanvas::Create(scene, kCanvas3, CanvasSorting::kPopup3).tag = kCanvas3;
  ScreenCanvas::Create(scene, kCanvas4, CanvasSorting::kPopup4).tag = kCanvas4;
}

namespace detail {

void PopupSlot::CheckInstance(const PopupTemplate& source, Callback completed) {
  if (instance && !instance->Object().IsDestroyed()) return completed(*instance);
  RunOnCanvas(source, IELoad(this, source, std::move(completed)));
}

void PopupSlot::Open(const PopupTemplate& source, Callback init) {
  CheckInstance(source, [init = std::move(init)](Popups& popup) { AppearAndInit(popup, init); });
}

void PopupSlot::OpenWhenClear(const PopupTemplate& source, Callback init) {
  // Captured by value, because the callback may run a frame later, when the caller's arguments are
  // gone.
  CheckInstance(source, [source, init = std::move(init)](Popups& popup) {
    RunOnCanvas(source, IEAppearWhenClear(popup, init));
  });
}

}  // namespace detail
}  // namespace lunora::inline foundation
