#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace lunora::match3 {

/// The camera size that shows pieces spanning `extent` on a screen of `screen` pixels.
float FittedCameraSize(Vec2 extent, Vec2 screen);

/// Fits the main camera to the board, once that holds its pieces.
class AspectCamera : public Component {
 public:
  /// Pieces that span no more than this keep the closer view that the level starts with.
  float fitsAlready = 0;

  void UpdateAspect() { StartRoutine(IEFit()); }

 protected:
  void OnEnable() override;
  void OnDisable() override { subscriptions_.clear(); }

 private:
  Routine IEFit();

  std::vector<Subscription> subscriptions_;
};

}  // namespace lunora::match3
