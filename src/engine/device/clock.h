#pragma once

namespace lunora::inline engine {

/// The device's time.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Seconds from some fixed moment; never goes back, and runs on while the device sleeps.
  virtual double SteadySeconds() const = 0;
  virtual double UnixSeconds() const = 0;
};

}  // namespace lunora::inline engine
