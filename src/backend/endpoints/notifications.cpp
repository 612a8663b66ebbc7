/*
 * Keeps leaderboard rewards as rows that the game fetches, grants itself and then marks as read.
 * Listing closes ended boards first, so a row which that step adds is already in the same reply.
 */
#include <fmt/format.h>

#include "backend/endpoints/endpoints.h"

namespace lunora::backend {

void NotifyWinner(Database& db, const std::string& userId, const RankReward& reward,
                  std::int64_t time) {
  // Names neither isRead nor isCredited, so both take the table's defaults. The reward is stored
  // as JSON text.
  db.Run(
      "INSERT INTO notifications (userId, title, description, timestamp, reward) "
      "VALUES (?, 'Leaderboard reward', ?, ?, ?)",
      userId, fmt::format("You took place {} on the {} leaderboard.", reward.top, reward.type),
      time, Json(reward).dump());
}

Json GetNotifications(const Call& call) {
  CloseEndedBoards(call);
  // The game grants each chest that is listed. Those that were once credited here have been had.
  return {{"docs", call.db.Rows("SELECT id, title, description, timestamp, reward "
                                "FROM notifications WHERE userId = ? AND NOT isRead "
                                "AND NOT isCredited ORDER BY id",
                                call.userId)}};
}

Json MarkNotificationRead(const Call& call) {
  // Matching userId too gives another player's notification the same "not found" as an unknown id.
  const int marked = call.db.Run("UPDATE notifications SET isRead = 1 WHERE id = ? AND userId = ?",
                                 call.Body().Int("id"), call.userId);
  if (marked == 0) throw ApiError(Status::NotFound, "There is no such notification");
  return Json::object();
}

}  // namespace lunora::backend
