#pragma once

#include "engine/ui/pointer_target.h"

namespace lunora::inline engine {

/// A control that is clicked. All on and below its object sinks while it is pressed, and fades
/// while it is not interactable.
class Button : public PointerTarget {
 public:
  Signal<> onClick;
  bool interactable = true;
  /// Turn it off for a button that shows its state by itself, or has no look at all.
  bool animated = true;

  bool TakesClicks() const override { return true; }
  bool IsInteractable() const override { return interactable; }

 protected:
  void OnDisable() override;
  void OnPress(const PointerEvent& event) override;
  void OnRelease() override;
  void OnClick(const PointerEvent& event) override;

 private:
  void Adjust(Inherited& inherited) const override;
  float Depth() const;

  bool pressed_ = false;
  double releasedAt_ = -1;
};

}  // namespace lunora::inline engine
