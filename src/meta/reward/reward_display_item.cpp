/*
 * Turns rewards into the icon and text pairs that a reward tile shows. The list builder runs each
 * entry through the overload for its type, so single rewards and lists look the same.
 */
#include "meta/reward/reward_display_item.h"

#include "foundation/config/game_data_manager.h"
#include "foundation/sprites/asset_manager.h"

namespace lunora::meta {

RewardDisplayItem DisplayItemOf(const BonusReward& reward) {
  // The name is left out and so stays empty.
  return {GameDataManager::Instance()->GetSpriteBelongToBonusReward(reward),
          std::to_string(reward.value)};
}

RewardDisplayItem DisplayItemOf(const FurnitureReward& reward) {
  return {AssetManager::Instance()->FindIcon(reward.furnitureId), std::to_string(reward.value)};
}

std::vector<RewardDisplayItem> DisplayListOf(const std::vector<BonusReward>& items,
                                             const std::vector<FurnitureReward>& furniture,
                                             int gold) {
  std::vector<RewardDisplayItem> list;
  // Covers the items only; furniture and gold may still make the list grow.
  list.reserve(items.size());
  for (const BonusReward& item : items) list.push_back(DisplayItemOf(item));
  for (const FurnitureReward& piece : furniture) list.push_back(DisplayItemOf(piece));
  if (gold > 0) {
    // Wrapped as a reward so that gold gets its picture the same way as the items.
    list.push_back(DisplayItemOf(BonusReward{.typePlay = RewardGroupType::Gold, .value = gold}));
  }
  return list;
}

}  // namespace lunora::meta
