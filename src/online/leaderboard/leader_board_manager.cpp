/*
 * Polls the back-end for two boards and keeps the last readable reply of each. Update decides when
 * to ask, and the reply handlers parse, store and raise the signal. A new score clears the poll
 * time, so that the next frame asks again, and sets the old daily entry aside for comparison with
 * the reply. A reply that cannot be read leaves the earlier board as it was.
 */
#include "online/leaderboard/leader_board_manager.h"

#include "foundation/player/user_data_manager.h"
#include "online/network/api_response.h"
#include "online/network/network_manager.h"
#include "online/network/try_read.h"

namespace lunora::online {
namespace {

using JsonRead::Get;
using JsonRead::GetOr;
using JsonRead::Json;

constexpr int kSecondsPerMinute = 60;

struct Board {
  std::vector<UserLeaderBoardOOP> list;
  UserLeaderBoardOOP user;
};

UserLeaderBoardOOP ReadListEntry(const Json& entry) {
  return {.user_id = GetOr<std::string>(entry, "userId"),
          .gold_score = Get<int>(entry, "goldScore"),
          .level_score = Get<int>(entry, "levelScore"),
          .name_display = GetOr<std::string>(entry, "nameDisplay", "unknown"),
          .timestamp = Get<int64_t>(entry, "timestamp")};
}

UserLeaderBoardOOP ReadOwnEntry(const Json& user) {
  return {.gold_score = GetOr<int>(user, "goldScore"),
          .level_score = GetOr<int>(user, "levelScore"),
          .name_display = GetOr<std::string>(user, "nameDisplay"),
          .ranking = Get<int>(user, "ranking"),
          .timestamp = Get<int64_t>(user, "timestamp")};
}

// The list and the player's own entry are read together, so a handler gets both or nothing.
std::optional<Board> ReadBoard(std::string_view reply) {
  return TryRead("leaderboard", [reply] {
    const Json data = APIResponse::Data(reply);
    Board board{JsonRead::List(data.at("list"), ReadListEntry)};
    board.user = ReadOwnEntry(data.at("user"));
    return board;
  });
}

}  // namespace

void LeaderBoardManager::UpdateLeaderBoard() {
  updateTime_.reset();
  // A change still waiting to be shown is kept. If the player goes from rank 9 to 6 and then to 4
  // before it is shown, the change still starts from 9.
  if (!updateRank) updateRank = userDataDaily;
}

void LeaderBoardManager::Update() {
  if (!UserDataManager::Instance()->IsLogin()) return;
  // With the default of 30 minutes, polls are 1800 seconds apart.
  if (updateTime_ && Time::Now() - *updateTime_ < updateMinuteTime * kSecondsPerMinute) return;

  const Ref self(this);
  NetworkManager& network = *NetworkManager::Instance();
  network.CallAPIGetLeaderBoardData(LeaderBoardTime::date,
                                    [self](const auto& reply) { self->OnDailyReply(reply); });
  network.CallAPIGetLeaderBoardData(LeaderBoardTime::week,
                                    [self](const auto& reply) { self->OnWeeklyReply(reply); });
  // Stamped on sending, not on reply; otherwise each frame would send two more requests until an
  // answer came.
  updateTime_ = Time::Now();
  LeaderboardUpdated();
}

void LeaderBoardManager::OnDailyReply(std::string_view reply) {
  std::optional<Board> board = ReadBoard(reply);
  if (!board) return;
  UserDataManager& player = *UserDataManager::Instance();
  if (board->user.name_display.empty()) board->user.name_display = player.UserName();
  topListDaily = std::move(board->list);
  userDataDaily = player.UserData.userLeaderBoard = board->user;

  // The same rank as before means there is no change to show. Otherwise the old rank stays and
  // takes the new gold score.
  if (updateRank && updateRank->ranking == board->user.ranking) updateRank.reset();
  if (updateRank) updateRank->gold_score = board->user.gold_score;
  LeaderboardUpdated();
}

void LeaderBoardManager::OnWeeklyReply(std::string_view reply) {
  std::optional<Board> board = ReadBoard(reply);
  if (!board) return;
  // Unlike the daily board, this one replaces the name even when the reply has one, and it leaves
  // `updateRank` alone.
  board->user.name_display = UserDataManager::Instance()->UserName();
  topListWeekly = std::move(board->list);
  userDataWeekly = board->user;
  LeaderboardUpdated();
}

}  // namespace lunora::online
