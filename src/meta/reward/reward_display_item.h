#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "foundation/config/rewards.h"

namespace lunora::meta {

/// One thing to show as received.
struct RewardDisplayItem {
  SpritePtr icon;
  /// Shown on the tile as it stands.
  std::string quantity;
  /// Appended to the message.
  std::string name;
};

/// The reward's picture, and its value as a plain number.
RewardDisplayItem DisplayItemOf(const BonusReward& reward);

/// The same for furniture. It has no picture while its icon is not loaded.
RewardDisplayItem DisplayItemOf(const FurnitureReward& reward);

/// What a chest or a bundle holds: its items, its furniture, and last its gold if it has any.
std::vector<RewardDisplayItem> DisplayListOf(const std::vector<BonusReward>& items,
                                             const std::vector<FurnitureReward>& furniture,
                                             int gold);

}  // namespace lunora::meta
