#include "meta/leaderboard/popup_leaderboard.h"

#include <algorithm>

#include "engine/ui/layout_group.h"
#include "foundation/kit/my_button.h"
#include "foundation/lists/scroll_bar_arrow.h"
#include "foundation/lists/sticky_scroll_view_manager.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/util/helper.h"
#include "meta/leaderboard/leaderboard_item.h"
#include "meta/leaderboard/leaderboard_overlays.h"
#include "meta/leaderboard/leaderboard_rules.h"
#include "online/leaderboard/leader_board_manager.h"

namespace lunora::meta {

using online::LeaderBoardManager;

void PopupLeaderboard::OnEnable() {
  Popups::OnEnable();
  // The flight ends by showing the newest lists anyway.
  updates_ = LeaderBoardManager::Instance()->LeaderboardUpdated.Connect([this] {
    if (!flight_.IsRunning()) SetupLeaderboard();
  });
}

void PopupLeaderboard::OnDisable() {
  updates_.Reset();
  if (animUserItem) {
    Tweens::Cancel(animUserItem->Object());
    animUserItem->Object().SetActive(false);
  }
  Popups::OnDisable();
}

void PopupLeaderboard::InitUI() {
  if (flight_.IsRunning()) return;
  LeaderBoardManager& boards = *LeaderBoardManager::Instance();
  const std::optional<UserLeaderBoardOOP> oldRank = boards.updateRank;
  boards.RankUpdated();

  userInfoName->text = UserDataManager::Instance()->UserName();
  ToggleVisibility(/*daily=*/true);
  if (oldRank) flight_ = StartRoutine(GoToUser(*oldRank));
}

void PopupLeaderboard::ToggleVisibility(bool daily) {
  if (flight_.IsRunning()) return;
  isDailyRanking_ = daily;
  totalRankingButton->image->sprite = daily ? totalRankingBackground : weeklyRankingBackground;
  weeklyRankingButton->image->sprite = daily ? weeklyRankingBackground : totalRankingBackground;
  SetupLeaderboard();
  scrollRect->ScrollToStart();
}

void PopupLeaderboard::Update() {
  const int64_t dayEnd = UserDataManager::Instance()->DailyLogin.timestampEndToday;
  const int64_t now = Helper::CurrentUnixSeconds();
  if (isDailyRanking_) {
    countdown->text = DailyCountdown(dayEnd, now);
  } else if (const auto& week = LeaderBoardManager::Instance()->userDataWeekly) {
    countdown->text = WeeklyCountdown(week->timestamp, dayEnd, now);
  }
}

void PopupLeaderboard::SetupLeaderboard() {
  const LeaderBoardManager& boards = *LeaderBoardManager::Instance();
  const Entries& entries = isDailyRanking_ ? boards.topListDaily : boards.topListWeekly;
  ShowRows(entries);
  // Until the board's answer has come, an empty list says nothing of the board or of the
  // player's place on it.
  const bool answered =
      (isDailyRanking_ ? boards.userDataDaily : boards.userDataWeekly).has_value();
  emptyNotice->SetActive(answered && entries.empty());

  const std::string& userId = UserDataManager::Instance()->UserData.userId;
  const auto own = std::ranges::find(entries, userId, &UserLeaderBoardOOP::user_id);
  if (own == entries.end()) {
    if (answered) PinOffTheBoard();
  } else {
    stickyScrollView->AddItem(listUserRankItemSpawned_[own - entries.begin()]->Object());
  }
}

void PopupLeaderboard::ShowRows(const Entries& entries) {
  stickyScrollView->Clear();
  emptyNotice->SetActive(false);
  GameObject& list = *scrollRect->content;
  auto& rows = listUserRankItemSpawned_;
  while (rows.size() < entries.size()) rows.push_back(AddLeaderboardItem(list, "LeaderboardItem"));

  const UserDataManager& player = *UserDataManager::Instance();
  const auto onChest = [this](int rank, Vec2 position) {
    overlays->OnClickChest(rank, isDailyRanking_, position);
  };
  for (int i = 0; i < std::ssize(rows); ++i) {
    rows[i]->Object().SetActive(i < std::ssize(entries));
    rows[i]->Object().opacity = 1;
    if (i >= std::ssize(entries)) continue;
    const bool isUser = entries[i].user_id == player.UserData.userId;
    rows[i]->SetData(i + 1, isUser ? player.UserName() : entries[i].name_display,
                     entries[i].gold_score, isUser, onChest);
  }
  list.Get<LayoutGroup>()->padding.bottom = 0;
}

GameObject& PopupLeaderboard::PinOffTheBoard() {
  const LeaderBoardManager& boards = *LeaderBoardManager::Instance();
  const auto& own = isDailyRanking_ ? boards.userDataDaily : boards.userDataWeekly;
  userItem->SetData(kOffTheBoard, UserDataManager::Instance()->UserName(),
                    own ? own->gold_score : 0, /*isUser=*/true);
  // Lets the last row scroll out from under the pinned one.
  scrollRect->content->Get<LayoutGroup>()->padding.bottom = userItem->Object().size.y;
  return stickyScrollView->FixedPotionBottom(userItem->Object());
}

}  // namespace lunora::meta
