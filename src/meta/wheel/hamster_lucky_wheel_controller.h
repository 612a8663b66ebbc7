#pragma once

#include <string_view>

#include "engine/skeleton/skeleton.h"

namespace lunora::meta {

/// The hamster in the wheel's hub, who runs for as long as the wheel turns.
class HamsterLuckyWheelController : public Component {
 public:
  static constexpr std::string_view hamsterSpin = "spin";
  static constexpr std::string_view hamsterIdle = "idle";

  Ref<Skeleton> skeletonHamster;

  void StartSpin() { skeletonHamster->Play(hamsterSpin, false); }
  void Reset() { skeletonHamster->Play(hamsterIdle, true); }

 private:
  static constexpr float kTimeScale = 1.18f;

  void Start() override { skeletonHamster->timeScale = kTimeScale; }
};

}  // namespace lunora::meta
