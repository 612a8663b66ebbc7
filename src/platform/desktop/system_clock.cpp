#include "platform/desktop/system_clock.h"

#include <ctime>

namespace lunora::platform {
namespace {

double SecondsOn(clockid_t clock) {
  constexpr double kNanosecond = 1e-9;
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * kNanosecond;
}

}  // namespace

// The standard steady clock stops while the machine sleeps, and lives would stop coming back.
double SystemClock::SteadySeconds() const {
  return SecondsOn(CLOCK_BOOTTIME);
}

double SystemClock::UnixSeconds() const {
  return SecondsOn(CLOCK_REALTIME);
}

}  // namespace lunora::platform
