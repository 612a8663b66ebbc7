#pragma once

#include <chrono>

#include "engine/device/clock.h"

namespace lunora::platform {

/// The operating system's clocks.
class SystemClock : public Clock {
 public:
  double SteadySeconds() const override { return SecondsOn<std::chrono::steady_clock>(); }
  double UnixSeconds() const override { return SecondsOn<std::chrono::system_clock>(); }

 private:
  template <class Source>
  static double SecondsOn() {
    return std::chrono::duration<double>(Source::now().time_since_epoch()).count();
  }
};

}  // namespace lunora::platform
