/*
 * Writes the current local time as text under a preference key and later tells whether a day, an
 * hour or a minute has gone by since. The period tests all end in HasPassed, which reads the stamp
 * back through ReadStamp. NowAsText and ReadStamp must use the same format, or no stamp would be
 * recognised.
 */
#include "match3/global/date_time_manager.h"

#include <fmt/chrono.h>

#include <chrono>
#include <iomanip>
#include <optional>
#include <sstream>

#include "engine/core/time.h"
#include "engine/resources/prefs.h"

namespace lunora::match3::DateTimeManager {
namespace {

std::time_t Now() {
  return static_cast<std::time_t>(Time::DeviceUnixSeconds());
}

std::optional<std::time_t> ReadStamp(std::string_view key) {
  std::tm local{};
  // Lets mktime work out whether daylight saving applied at that time; 0 would put summer stamps
  // an hour off.
  local.tm_isdst = -1;
  std::istringstream text(Prefs::GetString(key));
  text >> std::get_time(&local, "%Y-%m-%d %H:%M:%S");
  return text ? std::optional(std::mktime(&local)) : std::nullopt;
}

bool HasPassed(std::string_view key, std::chrono::seconds period) {
  const auto stamp = ReadStamp(key);
  if (!stamp) return true;
  // A minute's stamp fails at 59 s and passes at exactly 60.
  if (Now() - *stamp < period.count()) return false;
  Prefs::SetInt(key, 0);
  return true;
}

}  // namespace

bool IsPeriodPassed(std::string_view key, RewardedAdsTime period) {
  if (period == RewardedAdsTime::Day) return IsDayPassed(key);
  return period == RewardedAdsTime::Hour ? IsHourPassed(key) : IsMinutesPassed(key);
}

bool IsDayPassed(std::string_view key) {
  return HasPassed(key, std::chrono::days(1));
}

bool IsHourPassed(std::string_view key) {
  return HasPassed(key, std::chrono::hours(1));
}

bool IsMinutesPassed(std::string_view key) {
  return HasPassed(key, std::chrono::minutes(1));
}

std::string NowAsText() {
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(Now()));
}

void SetDateTimeNow(std::string_view key) {
  Prefs::SetString(key, NowAsText());
}

std::time_t GetLastDateTime(std::string_view key) {
  return ReadStamp(key).value_or(Now());
}

}  // namespace lunora::match3::DateTimeManager
