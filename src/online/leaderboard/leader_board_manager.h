#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "foundation/frame/singleton.h"
#include "foundation/player/user_data.h"

namespace lunora::online {

/// The game's copy of the daily and the weekly leaderboard. While the player is logged in it asks
/// for both now and then, and again after each score.
class LeaderBoardManager : public Singleton<LeaderBoardManager> {
 public:
  /// Raised when a poll has been sent, and when each of its replies has been read.
  Signal<> LeaderboardUpdated;
  int updateMinuteTime = 30;

  /// Best first.
  std::vector<UserLeaderBoardOOP> topListDaily;
  std::vector<UserLeaderBoardOOP> topListWeekly;
  /// The player's own entries. `ranking` counts from 0, and is negative off the board.
  std::optional<UserLeaderBoardOOP> userDataDaily;
  std::optional<UserLeaderBoardOOP> userDataWeekly;
  /// A change of daily rank that has not been shown yet: the old rank with the new score.
  std::optional<UserLeaderBoardOOP> updateRank;

  /// The back-end has accepted a score.
  void UpdateLeaderBoard();
  /// The change of rank has been shown.
  void RankUpdated() { updateRank.reset(); }

 private:
  void Update() override;
  void OnDailyReply(std::string_view reply);
  void OnWeeklyReply(std::string_view reply);

  /// The game time of the last poll; without one, the next frame polls.
  std::optional<double> updateTime_;
};

}  // namespace lunora::online
