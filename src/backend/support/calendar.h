#pragma once

#include <cstdint>
#include <string_view>

namespace lunora::backend {

/// A span of time that repeats, such as a day. All players share the calendar, which is UTC.
struct Period {
  std::string_view name;
  std::int64_t seconds;
  std::int64_t firstStart;

  constexpr std::int64_t Start(std::int64_t now) const {
    return now - (now - firstStart) % seconds;
  }
  constexpr std::int64_t End(std::int64_t now) const { return Start(now) + seconds; }
};

inline constexpr Period kDay{"daily", 24 * 60 * 60, 0};
/// Weeks start on Monday; the Unix epoch was a Thursday.
inline constexpr Period kWeek{"weekly", 7 * kDay.seconds, -3 * kDay.seconds};

}  // namespace lunora::backend
