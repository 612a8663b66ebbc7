#pragma once

#include "engine/scene/component.h"

namespace lunora::inline foundation {

/// Makes the button on its object flip between two looks. It starts on.
class ButtonToggle : public Component {
 public:
  Ref<GameObject> On;
  Ref<GameObject> Off;

  void Toggle(bool isOn);
  void Toggle();

 private:
  void Awake() override;
};

}  // namespace lunora::inline foundation
