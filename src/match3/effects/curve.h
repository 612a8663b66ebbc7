#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/motion/clip.h"
#include "engine/scene/component.h"

namespace lunora::match3 {

/// Flies its object along an arc: the trail that turns a spare move into a rocket.
class Curve : public Component {
 public:
  /// How much of `lerpOffset` is added over the flight, whose time runs from 0 to 1. It ends on 1.
  std::vector<Keyframe> curve{{0, 0}, {1, 1}};
  Vec2 lerpOffset{0};
  float lerpTime = 5;
  /// When the object switches itself off.
  float existTime = 1.5f;

  /// Sets off, and calls `callback` on arrival.
  void Init(Vec2 start, Vec2 end, Action callback);

 private:
  void Update() override;

  float timer_ = 0;
  bool startTrail_ = false;
  Vec2 startPos_{0};
  Vec2 endPos_{0};
  /// This flight's share of `lerpOffset`, which itself must stay whole for the next flight.
  Vec2 bend_{0};
  Action callback_;
};

}  // namespace lunora::match3
