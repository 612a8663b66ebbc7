#pragma once

#include "engine/scene/component.h"

namespace lunora::home {
class AdjustPanel;
}

namespace lunora::tutorial {

class Finger;

/// Shows without words how a piece is placed: a hand drags from it to the middle of the floor until
/// it fits somewhere, and then points at the button that confirms. It takes no touches.
class PlacingGuide : public Component {
 public:
  /// Adds one, hidden, to `canvas`.
  static PlacingGuide& Create(GameObject& canvas, home::AdjustPanel& panel);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void AllowPuttingAway(bool allowed);

  Ref<home::AdjustPanel> panel_;
  Ref<GameObject> draggingHand_;
  Ref<Finger> finger_;
  double dragBeganAt_ = 0;
};

}  // namespace lunora::tutorial
