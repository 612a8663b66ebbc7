#pragma once

#include <vector>

#include "engine/motion/tween.h"

namespace lunora::inline engine {

/// The state of one tween.
struct TweenRun {
  Ref<GameObject> owner;
  float seconds = 0;
  /// Runs when the delay is over, to take the starting value.
  Action begin;
  /// Takes the eased fraction.
  std::function<void(float)> apply;
  Action then;

  Ease ease = Ease::Linear;
  float delay = 0;
  /// How many times it goes one way or the other.
  int legs = 1;
  bool alternate = false;
  bool unscaled = false;

  double elapsed = 0;
  long firstFrame = 0;
  bool ended = false;
};

/// Moves all tweens on, in the order in which they were made.
class Tweener {
 public:
  Tween Start(TweenRun run);
  void Update();

  void Cancel(const GameObject& owner);
  void CancelAll();
  bool IsTweening(const GameObject& owner) const;

 private:
  static void Step(TweenRun& run, float seconds);

  std::vector<std::shared_ptr<TweenRun>> runs_;
};

}  // namespace lunora::inline engine
