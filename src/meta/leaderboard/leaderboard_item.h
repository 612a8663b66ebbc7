#pragma once

#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lunora::meta {

/// One row of a leaderboard. The first three ranks have a medal, and a chest to look into.
class LeaderboardItem : public Component {
 public:
  /// Hears the row's rank, and where the chest's panel should stand.
  using ChestClick = std::function<void(int rank, Vec2 position)>;

  Ref<Label> rankText;
  Ref<Label> nameText;
  Ref<Label> scoreText;
  Ref<Image> rankBackground;
  Ref<Button> chestButton;
  Ref<Image> chestImage;
  Ref<GameObject> userBg;
  Ref<GameObject> normalBg;

  /// `rank` counts from 1. A row without `chestClick` shows no chest.
  void SetData(int rank, std::string name, int score, bool isUser, ChestClick chestClick = {});
  void ToggleChestButton();

 private:
  int rank_ = 0;
  ChestClick chestClick_;
};

LeaderboardItem& AddLeaderboardItem(GameObject& parent, std::string name);

}  // namespace lunora::meta
