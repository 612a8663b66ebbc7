/*
 * Turns a count of seconds into display text: each function picks a pattern by the size of the
 * count, and Format fills in the parts.
 */
#include "foundation/time/time_helper.h"

#include <fmt/format.h>

namespace lunora::inline foundation::TimeHelper {
namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

/// `pattern` filled with the parts of `total` that it names: {d}, {h}, {m} and {s}.
std::string Format(std::string_view pattern, int64_t total) {
  // Each remainder drops the larger units: 93784 gives d 1, h 2, m 3 and s 4. The pattern is
  // chosen at run time, hence fmt::runtime.
  return fmt::format(fmt::runtime(pattern), fmt::arg("d", total / kDay),
                     fmt::arg("h", total % kDay / kHour), fmt::arg("m", total % kHour / kMinute),
                     fmt::arg("s", total % kMinute));
}

}  // namespace

std::string ConverSecondtoDate(int64_t seconds) {
  return Format(seconds < kHour ? "{m} : {s:02}" : "{h}:{m:02}:{s:02}", seconds);
}

std::string ConverSecondtoDateSpace(int64_t seconds) {
  return Format(seconds < kHour ? "{m} : {s:02}" : "{h} : {m:02} : {s:02}", seconds);
}

std::string ConverSecondtoDate2(int64_t seconds) {
  return Format(seconds < kHour ? "{m}:{s:02}" : "{h}:{m:02}:{s:02}", seconds);
}

std::string ConverSecondtoDate3(int64_t seconds) {
  // Under an hour the text is empty; above, the seconds are cut off, so 3725 gives "1:02".
  return Format(seconds < kHour ? "" : "{h}:{m:02}", seconds);
}

std::string ConverSecondtoDate4(int64_t seconds) {
  if (seconds < kMinute) return Format("{s}s", seconds);
  if (seconds < kHour) return Format("{m}m:{s:02}s", seconds);
  // Minutes are left out when they would be zero: 7230 gives "2h", and 7260 gives "2h:01m".
  if (seconds < kDay) return Format(seconds % kHour < kMinute ? "{h}h" : "{h}h:{m:02}m", seconds);
  return Format("{d}d:{h:02}h:{m:02}m", seconds);
}

std::string ConverSecondtoHour(int64_t seconds) {
  return Format(seconds < kDay ? "{h}h" : "{d}d:{h}h", seconds);
}

}  // namespace lunora::inline foundation::TimeHelper
