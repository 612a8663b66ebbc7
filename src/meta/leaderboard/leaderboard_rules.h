#pragma once

#include <cstdint>
#include <string>

// The leaderboard popup's numbers and texts. A rank counts from 1, a ranking from 0.
namespace lunora::meta {

inline constexpr int kRewardedRanks = 3;
/// The rank of every player who is not on the board.
inline constexpr int kOffTheBoard = 51;

int RankOf(int ranking);
std::string RankText(int rank);

/// The row to scroll to, so that the one at `ranking` has two above it.
int ScrollTarget(int ranking);

/// Both stop at zero.
std::string DailyCountdown(int64_t dayEnd, int64_t now);
std::string WeeklyCountdown(int64_t weekStart, int64_t dayEnd, int64_t now);

}  // namespace lunora::meta
