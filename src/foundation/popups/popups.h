#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace lunora::inline foundation {

/// What all popups share, as `Service<PopupState>()`.
struct PopupState {
  /// How many popups are active.
  int popupShowing = 0;
  /// While it is set, no popup's `Hide` and no tap on the toast does anything.
  bool IsAnimating = false;
  /// The game time until which no further popup may appear.
  double openingUntil = 0;

  /// A popup appeared; gives its name.
  Signal<const std::string&> opened;
  /// Raised with true by every popup that opens, and with false when the last has closed.
  Signal<bool> locked;
};

enum class PopupCanvas { Three, Four };

/// Where a popup class comes from, and where it goes.
struct PopupTemplate {
  std::string_view path;
  PopupCanvas canvas;
};

/// How every popup comes and goes. A popup class derives from `Popup<X>`.
class Popups : public Component {
 public:
  /// The dimmed backdrop, which stops all touches.
  Ref<GameObject> Background;
  /// The body, which is scaled in and out.
  Ref<GameObject> Panel;
  bool _isAnimateAppear = true;

  static GameObject* CanvasPopup3();
  static GameObject* CanvasPopup4();
  static int popupShowing() { return Service<PopupState>().popupShowing; }
  /// Whether a popup appeared less than 0.1 s ago.
  static bool popupOpening();

  /// Shows the popup in front of its canvas. Refused while `popupOpening`.
  virtual void Appear();
  /// Closes it, and calls `onClose` just before it is deactivated.
  virtual void Disappear(Action onClose = {});
  /// Makes it invisible and inert, though it still counts as open.
  virtual void Disable();

 protected:
  /// A subclass that overrides these calls them too.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetInteractable(bool interactable);
  void Pose(float scale);
  void FinishClosing();

  Tween transition_;
  /// The callback of each `Disappear` that has not finished.
  std::vector<Action> closing_;
};

/// Adds the two popup canvases, which every scene that shows a popup or a toast needs.
void BuildPopupCanvases(GameObject& scene);

namespace detail {

/// Finds or makes the popup of one class; `Popup<X>` without the type.
struct PopupSlot {
  using Callback = std::function<void(Popups&)>;

  void CheckInstance(const PopupTemplate& source, Callback completed);
  void Open(const PopupTemplate& source, Callback init);
  void OpenWhenClear(const PopupTemplate& source, Callback init);

  Ref<Popups> instance;
};

}  // namespace detail

/// Base of the popup class `X`, which declares `static constexpr PopupTemplate kTemplate` and a
/// public `InitUI`. A scene has one instance: made on the first show, and kept when closed.
template <class X>
class Popup : public Popups {
 public:
  static Ref<X> Instance() { return static_cast<X*>(Service<Slot>().instance.Get()); }
  static bool IsOpen() { return Instance() && Instance()->Object().IsActive(); }

  /// Calls `completed` once there is an instance: at once, or a frame later when it must be made.
  static void CheckInstance(Action completed) {
    Service<Slot>().CheckInstance(X::kTemplate, [completed](Popups&) { completed(); });
  }

  /// `Appear`, then `InitUI(args...)` unless that was refused.
  template <class... Args>
  static void Show(Args... args) {
    Service<Slot>().Open(X::kTemplate, Initializer(std::move(args)...));
  }

  /// `Show` for a popup that the player cannot go on without: it waits out `popupOpening`.
  template <class... Args>
  static void ShowWhenClear(Args... args) {
    Service<Slot>().OpenWhenClear(X::kTemplate, Initializer(std::move(args)...));
  }

  static void Hide() {
    if (!Service<PopupState>().IsAnimating && IsOpen()) Instance()->Disappear({});
  }

 private:
  struct Slot : detail::PopupSlot {};

  template <class... Args>
  static auto Initializer(Args... args) {
    return [=](Popups& popup) { static_cast<X&>(popup).InitUI(args...); };
  }
};

}  // namespace lunora::inline foundation
