/*
 * Awake sets the clock from the device, so it can be read at once; the routine begun in Start then
 * replaces that base with the service's answer. A reading adds the engine time elapsed since the
 * base.
 */
#include "foundation/time/net_clock.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/http.h"
#include "foundation/frame/settings.h"
#include "foundation/time/service_time.h"
#include "foundation/time/time_helper.h"

namespace lunora::inline foundation {

using RealSpan = Helper::DateTime::duration;

void NetClock::Awake() {
  Singleton::Awake();
  base_ = Helper::DateTime(RealSpan(Time::DeviceUnixSeconds()));
  late_ = Time::Real();
}

void NetClock::Start() {
  StartRoutine(IEAskService());
}

Routine NetClock::IEAskService() {
  const double sentAt = Time::Real();
  const HttpRequest request{.url = Service<Settings>().timeService};
  Log::Info("getting real datetime...");
  const HttpResponse reply = co_await Http::Send(request);
  try {
    if (!reply.Ok()) throw std::runtime_error(reply.error);
    base_ = ReadServiceTime(reply.body);
    // The time of sending, not of arrival, so the wait counts as passed: sent at 10.0 and answered
    // at 10.4, the clock stands 0.4 seconds beyond the service's figure.
    late_ = sentAt;
    IsTimeLodaed = true;
  } catch (const std::exception& error) {
    Log::Error("Error: {}", error.what());
  }
}

Helper::DateTime NetClock::GetCurrentDateTime() const {
  return base_ + RealSpan(Time::Real() - late_);
}

int64_t Helper::CurrentUnixSeconds() {
  return DateTimeToUnixSeconds(NetClock::Instance()->GetCurrentDateTime());
}

int64_t TimeHelper::GetTimeStampSeconds() {
  return static_cast<int64_t>(Time::DeviceUnixSeconds());
}

}  // namespace lunora::inline foundation
