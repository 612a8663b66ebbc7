/*
 * Compares countdown texts, which stop at zero once the end has passed.
 */
#include "meta/leaderboard/leaderboard_rules.h"

#include <gtest/gtest.h>

namespace lunora::meta {
namespace {

TEST(LeaderboardRules, CountdownsStopAtZero) {
  // 4725 - 1000 leaves 3725 seconds: 1 hour, 2 minutes and 5 seconds.
  EXPECT_EQ(DailyCountdown(4725, 1000), "End in 01:02:05");
  EXPECT_EQ(DailyCountdown(999, 1000), "End in 00:00:00");
  EXPECT_EQ(WeeklyCountdown(0, 86400, 43200), "End in 06 days 12 hours");
  EXPECT_EQ(WeeklyCountdown(0, 86400, 900000), "End in 00 days 0 hours");
}

}  // namespace
}  // namespace lunora::meta
