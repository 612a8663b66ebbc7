#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "foundation/player/user_data.h"
#include "foundation/popups/popups.h"

namespace lunora::inline foundation {
class MyButton;
class ScrollBarArrow;
class StickyScrollViewManager;
}  // namespace lunora::inline foundation

namespace lunora::meta {

class LeaderboardItem;
class LeaderboardOverlays;

/// Shows the daily or the weekly leaderboard, keeping the player's own row in sight. When the
/// player's daily rank has changed, that row first flies from its old place to the new.
class PopupLeaderboard : public Popup<PopupLeaderboard> {
 public:
  static constexpr PopupTemplate kTemplate{"Prefabs/Popups/PopupLeaderboard", PopupCanvas::Four};

  Ref<ScrollBarArrow> scrollRect;
  Ref<StickyScrollViewManager> stickyScrollView;
  /// The daily and the weekly tab, and the looks of the selected one and of the other.
  Ref<MyButton> totalRankingButton;
  Ref<MyButton> weeklyRankingButton;
  SpritePtr totalRankingBackground;
  SpritePtr weeklyRankingBackground;
  Ref<Label> countdown;
  Ref<Label> userInfoName;
  /// Shown on a board that nobody is on yet.
  Ref<GameObject> emptyNotice;
  /// The row that flies, and the one that the pinned "50+" row is copied from.
  Ref<LeaderboardItem> animUserItem;
  Ref<LeaderboardItem> userItem;
  Ref<LeaderboardOverlays> overlays;

  void InitUI();
  /// Selects a tab, unless a change of rank is being shown.
  void ToggleVisibility(bool daily);

 private:
  using Entries = std::vector<UserLeaderBoardOOP>;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void SetupLeaderboard();
  void ShowRows(const Entries& entries);
  /// Pins the player's "50+" row to the bottom of the list.
  GameObject& PinOffTheBoard();
  Routine GoToUser(UserLeaderBoardOOP oldRank);
  Routine FlyFrom(UserLeaderBoardOOP oldRank);

  std::vector<Ref<LeaderboardItem>> listUserRankItemSpawned_;
  bool isDailyRanking_ = true;
  RoutineHandle flight_;
  Subscription updates_;
};

void BuildPopupLeaderboard(GameObject& object);

}  // namespace lunora::meta
