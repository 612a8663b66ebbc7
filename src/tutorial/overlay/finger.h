#pragma once

#include <string>

#include "engine/scene/component.h"

namespace lunora::tutorial {

/// A gloved hand that keeps poking at a button from the side of the screen's middle.
class Finger : public Component {
 public:
  static Finger& Create(GameObject& parent, std::string name);

  /// Shows it, and keeps it on `target` from now on.
  void PointAt(GameObject& target, bool isTargetRight);

 private:
  void LateUpdate() override;

  Ref<GameObject> target_;
};

/// Adds the picture of the hand, with its fingertip on the origin of `parent`.
GameObject& AddHand(GameObject& parent);

}  // namespace lunora::tutorial
