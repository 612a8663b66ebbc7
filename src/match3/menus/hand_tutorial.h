#pragma once

#include "engine/scene/component.h"

namespace lunora::match3 {

/// The hand that shows the hinted swap, over and over.
class HandTutorial : public Component {
 public:
  /// From the piece to where the hand's object stands.
  static constexpr Vec2 kWrist{0.5f, -1};

  void PrepareAnimateHand() { StartRoutine(AnimateHand()); }

 protected:
  void OnEnable() override { PrepareAnimateHand(); }

 private:
  Routine AnimateHand();
};

}  // namespace lunora::match3
