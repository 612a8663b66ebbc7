/*
 * Searches the configuration's lists from the front. The view and the bonus pointer that come back
 * point into those lists, so they last only while the lists are unchanged; a furniture entry is
 * shared and outlives them.
 */
#include "foundation/config/game_config.h"

#include <algorithm>

namespace lunora::inline foundation {

std::string_view SpriteItemInGame::ThumbOf(const BonusReward& reward) const {
  std::string_view otherGold;
  for (const BonusRewardSprite& row : listBonusRewardSprite) {
    if (row.typePlay != reward.typePlay) continue;
    switch (reward.typePlay) {
      case RewardGroupType::Booster:
      case RewardGroupType::Bonus:
        if (row.typeItem == reward.typeItem) return row.thumb;
        break;
      // Gold is matched by amount, and otherwise the last gold row stands in: with rows for 100
      // and then 500, a reward of 300 gets the icon of 500.
      case RewardGroupType::Gold:
        if (row.value == reward.value) return row.thumb;
        otherGold = row.thumb;
        break;
      default:
        return row.thumb;
    }
  }
  return otherGold;
}

const BonusData* GameConfigSO::FindBonus(ItemsTypes type) const {
  const auto found = std::ranges::find(bonusDatas, type, &BonusData::type);
  return found == bonusDatas.end() ? nullptr : &*found;
}

FurniturePtr GameConfigData::FindFurniture(std::string_view id) const {
  const auto found = std::ranges::find(listFurniture, id, &FurnitureOOP::id);
  return found == listFurniture.end() ? nullptr : *found;
}

}  // namespace lunora::inline foundation
