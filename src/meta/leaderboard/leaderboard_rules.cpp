#include "meta/leaderboard/leaderboard_rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/util/helper.h"

namespace lunora::meta {
namespace {

constexpr int kRowsAbove = 2;
constexpr int64_t kHour = 60 * 60;
constexpr int64_t kDay = 24 * kHour;
constexpr int64_t kWeek = 7 * kDay;

int64_t SecondsLeft(int64_t end, int64_t now) {
  return std::max(end, now) - now;
}

}  // namespace

int RankOf(int ranking) {
  return ranking < 0 ? kOffTheBoard : std::min(ranking, kOffTheBoard - 1) + 1;
}

std::string RankText(int rank) {
  return rank < kOffTheBoard ? std::to_string(rank) : "50+";
}

int ScrollTarget(int ranking) {
  return std::max(ranking, kRowsAbove) - kRowsAbove;
}

std::string DailyCountdown(int64_t dayEnd, int64_t now) {
  return "End in " + Helper::TimeFormat(static_cast<double>(SecondsLeft(dayEnd, now)));
}

std::string WeeklyCountdown(int64_t weekStart, int64_t dayEnd, int64_t now) {
  return fmt::format("End in {:02} days {} hours", SecondsLeft(weekStart, now - kWeek) / kDay,
                     SecondsLeft(dayEnd, now) / kHour);
}

}  // namespace lunora::meta
