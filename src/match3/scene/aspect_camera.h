#pragma once

#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "match3/hud/level_layout.h"

namespace lunora::match3 {

/// The camera size that shows pieces spanning `extent` on a screen of `screen` pixels.
float FittedCameraSize(Vec2 extent, Vec2 screen);

/// Fits the main camera to the board, once that holds its pieces, and again whenever the screen
/// changes its size; and lays out what stands around the board to suit.
class AspectCamera : public Component {
 public:
  /// Pieces that span no more than this keep the closer view that the level starts with.
  float fitsAlready = 0;

  void UpdateAspect() { StartRoutine(IEFit()); }

  /// How the level is laid out since the board was fitted, if it has been.
  static const std::optional<LevelLayout>& Layout();

 protected:
  void OnEnable() override;
  void OnDisable() override { subscriptions_.clear(); }
  void Update() override;

 private:
  Routine IEFit();
  void Fit();

  std::vector<Subscription> subscriptions_;
  /// How far the board's pieces spread.
  Vec2 extent_{0};
  std::optional<LevelLayout> layout_;
  Vec2 fittedScreen_{0};
};

}  // namespace lunora::match3
