#pragma once

#include "engine/device/clock.h"

namespace lunora::platform {

/// The operating system's clocks.
class SystemClock : public Clock {
 public:
  double SteadySeconds() const override;
  double UnixSeconds() const override;
};

}  // namespace lunora::platform
