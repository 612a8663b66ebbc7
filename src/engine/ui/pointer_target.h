#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace lunora::inline engine {

/// The first finger, in screen pixels.
struct PointerEvent {
  Vec2 position{0};
  Vec2 delta{0};
};

/// Makes its object's rectangle stop touches. The topmost target under the finger is hit; a click
/// or a drag then goes to the nearest target, from that one upwards, that takes such.
class PointerTarget : public Component {
 public:
  /// A press and release that no drag took over. A target takes clicks while this has listeners.
  Signal<const PointerEvent&> onTap;
  /// The mouse or a held finger came over it (true) or left it.
  Signal<bool> onHover;

  virtual bool TakesClicks() const { return onTap.HasListeners(); }
  bool TakesHover() const { return onHover.HasListeners(); }
  /// Whether a click would do anything.
  virtual bool IsInteractable() const { return true; }

 protected:
  friend class PointerRouter;

  virtual void OnPress(const PointerEvent&) {}
  /// Follows every `OnPress`, also when the click comes to nothing.
  virtual void OnRelease() {}
  virtual void OnClick(const PointerEvent& event) { onTap(event); }

  virtual bool TakesDrags() const { return false; }
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd() {}
  /// The mouse wheel turned upwards by `notches` over a target that takes drags.
  virtual void OnWheel(float /*notches*/) {}
};

}  // namespace lunora::inline engine
