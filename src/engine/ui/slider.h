#pragma once

#include "engine/ui/pointer_target.h"

namespace lunora::inline engine {

/// A value from 0 to 1, shown by how far `fill` reaches across its parent. It is a progress bar
/// unless it is made interactable.
class Slider : public PointerTarget {
 public:
  Ref<GameObject> fill;
  bool interactable = false;
  Signal<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float value);

  bool TakesClicks() const override { return interactable; }

 protected:
  void OnPress(const PointerEvent& event) override { OnDrag(event); }
  bool TakesDrags() const override { return interactable; }
  void OnDrag(const PointerEvent& event) override;

 private:
  float value_ = 0;
};

}  // namespace lunora::inline engine
