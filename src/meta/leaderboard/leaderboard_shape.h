#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace lunora::meta {

/// Where the leaderboard's parts stand. Beside a landscape window's list, the player's card is a
/// column; in a window taller than wide it is a band above a longer list, so that the whole is
/// narrow enough to be enlarged to the window's width.
struct LeaderboardLayout {
  Vec2 panel;
  Place card;
  /// In the card.
  Place rays, heroine, trophy, name, clock;
  Vec2 listCentre, listSize;

  static LeaderboardLayout For(bool upright);
};

/// Lays the leaderboard out anew when the window turns from landscape to upright or back.
class LeaderboardShape : public Component {
 public:
  Ref<GameObject> panel, card, rays, heroine, trophy, name, clock;
  Ref<GameObject> dailyTab, weeklyTab, well, list;

  /// For the window's shape now.
  void Apply();

 private:
  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }

  std::optional<bool> upright_;
};

}  // namespace lunora::meta
