/*
 * Checks that lives are derived from one stored moment, liveFullAt, when all of them will be back.
 * Spending moves that moment later and adding moves it earlier, and the count and the waiting time
 * follow from it. Time is passed in as an argument, so no test depends on the clock.
 */
#include "foundation/player/lives.h"

#include <gtest/gtest.h>

#include <limits>

namespace lunora {
namespace {

constexpr int64_t kNow = 1'800'000'000;
// A life takes 120 s to return, so none are left once full recovery is 600 s away.
const GameConfigSO kConfig{.totalLiveDefault = 5, .liveRecoveryTime = 120};

UserDataOOP FullIn(int64_t seconds) {
  UserDataOOP record{.liveFullAt = kNow + seconds};
  Lives::Recompute(record, kConfig, kNow);
  return record;
}

TEST(Lives, FollowFromTheTimeUntilAllAreBack) {
  const struct {
    int64_t fullIn;
    int lives;
    float nextIn;
  } cases[] = {{-9, 5, 0},  {0, 5, 0},    {1, 4, 1},     {119, 4, 119}, {120, 4, 120},
               {121, 3, 1}, {300, 2, 60}, {600, 0, 120}, {601, 0, 121}, {5000, 0, 4520}};
  // With 121 s to go, two lives are missing and the next returns in 1 s. Beyond 600 s the count
  // stays at 0 and the wait grows: 5000 - 4 * 120 = 4520.
  for (const auto& c : cases) {
    const UserDataOOP record = FullIn(c.fullIn);
    EXPECT_EQ(record.lives, c.lives) << c.fullIn;
    EXPECT_EQ(record.liveRecoveryTimeRemain, c.nextIn) << c.fullIn;
  }
}

TEST(Lives, StayInRangeWhateverASaveHolds) {
  using Limits = std::numeric_limits<int64_t>;
  // Moving either extreme by a further 120 s or subtracting the time from it could overflow. The
  // stored count of 1 has no influence.
  for (const auto& [fullAt, lives] : {std::pair{Limits::max(), 0}, {Limits::min(), 5}}) {
    UserDataOOP record{.lives = 1, .liveFullAt = fullAt};
    Lives::Spend(record, kConfig, kNow);
    Lives::Add(record, kConfig, kNow, 1);
    EXPECT_EQ(record.lives, lives);
  }
}

TEST(Lives, AreSpentOneAtATimeDownToNone) {
  UserDataOOP record = FullIn(-1000);
  // The first life is counted from now, not from the moment 1000 s ago. The sixth call finds none
  // left and moves nothing.
  for (const int left : {4, 3, 2, 1, 0, 0}) {
    Lives::Spend(record, kConfig, kNow);
    EXPECT_EQ(record.lives, left);
  }
  EXPECT_EQ(record.liveFullAt, kNow + 600);
}

TEST(Lives, AreAddedUpToTheMaximum) {
  const struct {
    int64_t fullIn;
    int added;
    int lives;
    // Adding 3 to a record 300 s from full would overshoot by 60 s, so it stops at now; a moment
    // already past is left alone.
    int64_t fullInAfter;
  } cases[] = {{300, 1, 3, 180}, {300, 3, 5, 0}, {300, 99, 5, 0}, {-50, 1, 5, -50}};
  for (const auto& c : cases) {
    UserDataOOP record = FullIn(c.fullIn);
    Lives::Add(record, kConfig, kNow, c.added);
    EXPECT_EQ(record.lives, c.lives);
    EXPECT_EQ(record.liveFullAt, kNow + c.fullInAfter);
  }
}

TEST(Lives, CostNothingWhileUnlimitedAndPeriodsAddUp) {
  UserDataOOP record = FullIn(0);
  Lives::AddUnlimited(record, kNow, 60);
  Lives::AddUnlimited(record, kNow + 10, 60);
  EXPECT_FALSE(Lives::Spend(record, kConfig, kNow + 119));
  // The second period extends the first to 120 s, and at that very second a life is spent again.
  EXPECT_TRUE(Lives::Spend(record, kConfig, kNow + 120));
}

}  // namespace
}  // namespace lunora
