/*
 * Plays the player's move from an old daily rank to the new one as a coroutine. FlyFrom first
 * shows the board with the old entry put back, lifts a separate copy of that row off the list,
 * then swaps in the current board, scrolls to the new place and flies the copy into a gap there.
 * GoToUser sets the ordinary list up again and hides the copy, also when FlyFrom returns early.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "foundation/audio/sounds.h"
#include "foundation/lists/scroll_bar_arrow.h"
#include "foundation/player/user_data_manager.h"
#include "meta/leaderboard/leaderboard_item.h"
#include "meta/leaderboard/leaderboard_rules.h"
#include "meta/leaderboard/popup_leaderboard.h"
#include "online/leaderboard/leader_board_manager.h"

namespace lunora::meta {
namespace {

constexpr float kLiftedScale = 1.2f;
constexpr float kLiftSeconds = 1;
constexpr float kHoverSeconds = 0.1f;
constexpr float kFlightSeconds = 1;

}  // namespace

Routine PopupLeaderboard::GoToUser(UserLeaderBoardOOP oldRank) {
  co_await FlyFrom(oldRank);
  SetupLeaderboard();
  animUserItem->Object().SetActive(false);
}

Routine PopupLeaderboard::FlyFrom(UserLeaderBoardOOP oldRank) {
  const UserDataManager& player = *UserDataManager::Instance();
  const Entries& board = online::LeaderBoardManager::Instance()->topListDaily;
  const auto isPlayer = [&player](const UserLeaderBoardOOP& entry) {
    return entry.user_id == player.UserData.userId;
  };
  // The score stays the old one throughout the flight, while the rank is counted along; a rank of
  // 7.6 on the way shows as 8.
  const auto showRank = [this, &player, score = oldRank.gold_score](float rank) {
    animUserItem->SetData(static_cast<int>(std::nearbyint(rank)), player.UserName(), score, true);
  };

  // The list as it was, and the player's row rising out of it.
  Entries entries = board;
  // The player's current entry goes first, or the player would be listed twice once the old one is
  // inserted.
  std::erase_if(entries, isPlayer);
  // With 10 other entries left, an old index of 14 becomes 10, the end of the list. A negative one
  // passes through min unchanged and means off the board.
  const int oldIndex = std::min(oldRank.ranking, static_cast<int>(entries.size()));
  if (oldIndex >= 0) entries.insert(entries.begin() + oldIndex, oldRank);
  ShowRows(entries);
  const Ref<GameObject> start =
      oldIndex < 0 ? PinOffTheBoard() : listUserRankItemSpawned_[oldIndex]->Object();
  co_await scrollRect->Goto(ScrollTarget(oldRank.ranking), /*scroll=*/false);
  // Rows have no true place while the panel is still growing.
  while (Panel->scale != Vec2(1)) co_await NextFrame();

  GameObject& flyer = animUserItem->Object();
  const float oldPlace = RankOf(oldRank.ranking);
  showRank(oldPlace);
  flyer.SetActive(true);
  flyer.scale = Vec2(1);
  flyer.SetWorldPosition(start->WorldPosition());
  Tweens::Scale(flyer, kLiftedScale, kLiftSeconds).With(Ease::OutSine);
  // The tween is not awaited itself, so this wait covers its 1 s and a hover of 0.1 s.
  co_await Seconds(kLiftSeconds + kHoverSeconds);

  // The list as it is, with a gap for the row to land in.
  const auto own = std::ranges::find_if(board, isPlayer);
  // The board is a reference to the manager's list, so the player is looked up after the waits and
  // may be gone.
  if (own == board.end()) co_return;
  const int newIndex = static_cast<int>(own - board.begin());
  ShowRows(board);
  GameObject& gap = listUserRankItemSpawned_[newIndex]->Object();
  // The row stays active and merely turns transparent, as its position is the landing point below.
  gap.opacity = 0;
  co_await NextFrame();
  co_await scrollRect->Goto(ScrollTarget(newIndex), /*scroll=*/true);

  Tweens::MoveInWorld(flyer, gap.WorldPosition(), kFlightSeconds).With(Ease::InOutSine);
  Tweens::Scale(flyer, 1, kFlightSeconds).With(Ease::InSine);
  Tweens::Value(flyer, oldPlace, RankOf(newIndex), kFlightSeconds, showRank);
  co_await Seconds(kFlightSeconds);
  Audio::Play(Sounds::Sfx_Collect_Claim);
}

}  // namespace lunora::meta
