#pragma once

#include <optional>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/ui/label.h"
#include "foundation/config/rewards.h"

namespace lunora::meta {

/// What opens over the leaderboard: the bubble that shows what is in a chest, and the help. A tap
/// anywhere else closes either.
class LeaderboardOverlays : public Component {
 public:
  Ref<GameObject> chestRewardsPopup;
  /// The gold, then the items.
  std::vector<Ref<Label>> rewards;
  Ref<GameObject> toturialForm;
  /// Catches the taps that close them.
  Ref<GameObject> disactiveArea;

  /// Opens the bubble on that chest, or closes it when it is already there.
  void OnClickChest(int rank, bool daily, Vec2 position);
  void OnToturialButtonClick();
  void OnScreenClick();
  void CloseChest();

 private:
  void OnEnable() override;
  void Fill(const RankReward& chest);

  std::optional<int> openChest_;
  bool helpShown_ = false;
};

}  // namespace lunora::meta
