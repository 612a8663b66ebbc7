#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace lunora::match3 {

enum class RewardedAdsTime { Day, Hour, Minute };

/// Stamps of the device's local time, kept as text in the preferences. A period test is true when
/// `key` holds no stamp, or one that is a whole period old; that one it replaces with the number 0.
namespace DateTimeManager {

bool IsPeriodPassed(std::string_view key, RewardedAdsTime period);
bool IsDayPassed(std::string_view key);
bool IsHourPassed(std::string_view key);
bool IsMinutesPassed(std::string_view key);

std::string NowAsText();
void SetDateTimeNow(std::string_view key);
/// The stamp under `key`, or else now.
std::time_t GetLastDateTime(std::string_view key);

}  // namespace DateTimeManager
}  // namespace lunora::match3
