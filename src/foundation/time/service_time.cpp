/*
 * Picks the date and time out of the reply's JSON by a fixed pattern and checks each part's range
 * before building the instant.
 */
#include "foundation/time/service_time.h"

#include <cstdio>
#include <stdexcept>

#include "foundation/util/json_read.h"

namespace lunora::inline foundation {

std::chrono::sys_seconds ReadServiceTime(std::string_view reply) {
  using namespace std::chrono;
  const auto text = JsonRead::Get<std::string>(JsonRead::Parse(reply), "utc_datetime");
  unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  // In "T03:04:05.678" the T is skipped as a run of non-digits, and what follows the seconds is
  // ignored.
  const int read =
      std::sscanf(text.c_str(), "%4u-%2u-%2u%*[^0-9]%2u:%2u:%2u", &y, &mo, &d, &h, &mi, &s);
  const year_month_day date{year(static_cast<int>(y)), month(mo), day(d)};
  if (read != 6 || !date.ok() || h >= 24 || mi >= 60 || s >= 60) {
    throw std::invalid_argument("\"" + text + "\" is not a date and a time");
  }
  return sys_days(date) + hours(h) + minutes(mi) + seconds(s);
}

}  // namespace lunora::inline foundation
