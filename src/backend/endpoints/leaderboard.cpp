/*
 * Keeps daily and weekly boards in one table, where a board is known by its name and the time its
 * period ends. A posted score is added to both current boards. Reading a board and rewarding its
 * winners use the same ranking query, so prizes follow the order that players see. Closing
 * notifies the winners of ended boards, then deletes their rows.
 */
#include <algorithm>

#include "backend/endpoints/endpoints.h"
#include "backend/support/calendar.h"

namespace lunora::backend {
namespace {

constexpr int kListedPlayers = 50;
constexpr int kNotRanked = -1;

/// Best first; of two equal scores, the one reached earlier.
Json TopPlayers(Database& db, const std::string& board, std::int64_t endsAt) {
  // The rowid settles scores that are equal in both gold and time, so the order stays the same
  // between calls.
  return db.Rows(
      "SELECT userId, nameDisplay, goldScore, levelScore, timestamp "
      "FROM scores JOIN players USING (userId) WHERE endsAt = ? AND board = ? "
      "ORDER BY goldScore DESC, timestamp, scores.rowid LIMIT ?",
      endsAt, board, kListedPlayers);
}

const Period& AskedPeriod(const Request& request) {
  const std::string name = request.Parameter("queryTime");
  if (name == "date") return kDay;
  if (name == "week") return kWeek;
  throw ApiError(Status::BadRequest, "queryTime must be date or week");
}

}  // namespace

Json GetLeaderboard(const Call& call) {
  const Period& period = AskedPeriod(call.request);
  const std::string board(period.name);
  const Json list = TopPlayers(call.db, board, period.End(call.now));

  // The board's conditions belong to the join: in WHERE they would drop a player who has no score
  // yet, who should get zeros.
  Json user = call.db.Row(
      "SELECT nameDisplay, ifnull(goldScore, 0) AS goldScore, ifnull(levelScore, 0) AS levelScore "
      "FROM players LEFT JOIN scores ON scores.userId = players.userId AND endsAt = ? "
      "AND board = ? WHERE players.userId = ?",
      period.End(call.now), board, call.userId);
  const auto own = std::find_if(list.begin(), list.end(), [&call](const Json& entry) {
    return entry.at("userId") == call.userId;
  });
  // Places count from 0 here, so the leader gets 0. A player below the listed 50 gets -1 even with
  // a score.
  user["ranking"] = own == list.end() ? kNotRanked : own - list.begin();
  // The game counts the week's end from this.
  user["timestamp"] = period.Start(call.now);
  return {{"list", list}, {"user", user}};
}

Json PostScore(const Call& call) {
  const Fields body = call.Body();
  for (const Period& period : {kDay, kWeek}) {
    // The first post of a period inserts the row and later ones add to it, 100 and then 50 making
    // 150, capped at kMaxInt.
    call.db.Run(
        "INSERT INTO scores VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT DO UPDATE SET "
        "goldScore = min(goldScore + ?4, ?7), levelScore = min(levelScore + ?5, ?7), "
        "timestamp = ?6",
        period.End(call.now), std::string(period.name), call.userId, body.Int("goldScore", 0),
        body.Int("levelScore", 0), call.now, kMaxInt);
  }
  return Json::object();
}

void CloseEndedBoards(const Call& call) {
  // Several periods may have ended since the last call, so each is closed in turn.
  const Json ended = call.db.Rows(
      "SELECT DISTINCT endsAt, board FROM scores WHERE endsAt <= ? ORDER BY 1, 2", call.now);
  for (const Json& period : ended) {
    const std::string board = period.at("board");
    const std::int64_t endsAt = period.at("endsAt");
    const Json winners = TopPlayers(call.db, board, endsAt);
    for (const RankReward& reward : call.configuration.rankRewards) {
      // Places in a reward count from 1. With two scores on the board, the reward for third place
      // is skipped, which also keeps the index below in range.
      if (reward.type != board || reward.top > std::ssize(winners)) continue;
      NotifyWinner(call.db, winners.at(reward.top - 1).at("userId"), reward, endsAt);
    }
  }
  // The same time limit as in the query above, so exactly the boards just rewarded go and none is
  // rewarded twice.
  call.db.Run("DELETE FROM scores WHERE endsAt <= ?", call.now);
}

}  // namespace lunora::backend
