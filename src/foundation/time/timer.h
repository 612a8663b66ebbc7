#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace lunora::inline foundation {

/// A countdown on a label, ticking once a second. Game time stands still while the app is paused,
/// so it takes the time spent away off when the app comes back. It counts only while its own object
/// is active, which therefore should not be the label's.
class Timer : public Component {
 public:
  /// Raised a second after the label has shown its last value.
  Signal<> timeRunOut;
  /// Raised at every tick with the seconds left.
  Signal<float> remainTime;

  Ref<Label> timerText;
  /// What the label shows after `Stop`. If this is blank the label is hidden.
  std::string fullText;

  /// The first tick comes at once.
  void StartCountdown(double seconds);
  void Stop();

 private:
  void OnApplicationPause(bool paused) override;
  Routine IETick();

  double timeRemain_ = 0;
  RoutineHandle timeRoutine_;
  std::optional<int64_t> prePause_;
};

}  // namespace lunora::inline foundation
