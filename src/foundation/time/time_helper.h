#pragma once

#include <chrono>
#include <cstdint>
#include <string>

/// The device's own clock, units of time, and lengths of time as text.
namespace lunora::inline foundation::TimeHelper {

/// The Unix epoch.
constexpr std::chrono::sys_seconds GetStartDate() {
  return {};
}

/// Unix seconds by the device's clock, which the player can set: for stamping requests, never for
/// the game's rules.
int64_t GetTimeStampSeconds();

/// `amount` of one unit in another: `Convert<std::chrono::minutes, std::chrono::seconds>(2)`.
template <class From, class To>
constexpr double Convert(double amount) {
  const std::chrono::duration<double, typename From::period> length(amount);
  return std::chrono::duration<double, typename To::period>(length).count();
}

constexpr double ConvertMinutesToSeconds(double minutes) {
  return Convert<std::chrono::minutes, std::chrono::seconds>(minutes);
}

/// "4 : 05", "1:04:05".
std::string ConverSecondtoDate(int64_t seconds);
/// "4 : 05", "1 : 04 : 05".
std::string ConverSecondtoDateSpace(int64_t seconds);
/// "4:05", "1:04:05".
std::string ConverSecondtoDate2(int64_t seconds);
/// "1:04"; empty below an hour.
std::string ConverSecondtoDate3(int64_t seconds);
/// "5s", "4m:05s", "1h", "1h:04m", "2d:01h:04m".
std::string ConverSecondtoDate4(int64_t seconds);
/// "5h", "2d:5h".
std::string ConverSecondtoHour(int64_t seconds);

}  // namespace lunora::inline foundation::TimeHelper
