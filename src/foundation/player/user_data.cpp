/*
 * Finds a booster or bonus entry by its type, going through the list from the start. The pointer
 * leads into the vector, so adding entries may invalidate it.
 */
#include "foundation/player/user_data.h"

#include <algorithm>

namespace lunora::inline foundation {

UserBoosterData* UserDataOOP::FindBooster(BoostType type) {
  const auto found = std::ranges::find(boosterData, type, &UserBoosterData::boostType);
  return found == boosterData.end() ? nullptr : &*found;
}

UserBonusData* UserDataOOP::FindBonus(ItemsTypes type) {
  const auto found = std::ranges::find(bonusData, type, &UserBonusData::type);
  return found == bonusData.end() ? nullptr : &*found;
}

}  // namespace lunora::inline foundation
