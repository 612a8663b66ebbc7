/*
 * Routes a reward to its place in the player's record: the kind in typePlay picks the entry, and
 * two small lambdas or Lives::AddUnlimited make the change. The record changes in memory alone, so
 * saving it is left to the caller.
 */
#include "foundation/player/item_grants.h"

#include <algorithm>

#include "foundation/player/lives.h"
#include "foundation/util/saturate.h"

namespace lunora::inline foundation {
namespace {

constexpr int64_t kSecondsPerMinute = 60;

// Here index is a position in bonusData, not an item type; a negative one, or one past the end,
// gives null.
UserBonusData* SlotAt(UserDataOOP& record, int index) {
  return index >= 0 && index < std::ssize(record.bonusData) ? &record.bonusData[index] : nullptr;
}

UserBonusData* RocketSlot(UserDataOOP& record) {
  const auto found = std::ranges::find_if(record.bonusData, IsRocket, &UserBonusData::type);
  return found == record.bonusData.end() ? nullptr : &*found;
}

}  // namespace

bool GrantItem(UserDataOOP& record, const BonusReward& reward, int64_t now) {
  // Rewards count minutes and the record counts seconds: a value of 30 becomes 1800.
  const int64_t seconds = reward.value * kSecondsPerMinute;
  const auto addTo = [&](auto* entry) {
    if (entry) entry->num = SaturatingAdd(entry->num, reward.value);
  };
  // Unlike unlimited lives, a new period replaces a running one.
  const auto makeUnlimited = [&](UserBonusData* slot) {
    // With now at 1000 and 1800 seconds, the slot runs until 2800, whatever it held before.
    if (slot) slot->unlimitedUntil = now + seconds;
  };

  switch (reward.typePlay) {
    case RewardGroupType::Booster:
      addTo(record.FindBooster(static_cast<BoostType>(reward.typeItem)));
      return true;
    case RewardGroupType::Bonus:
      addTo(SlotAt(record, reward.typeItem));
      return true;
    case RewardGroupType::UnlimitedLives:
      Lives::AddUnlimited(record, now, seconds);
      return true;
    case RewardGroupType::UnlimitedBomb:
      makeUnlimited(record.FindBonus(ItemsTypes::PAINTBOMB));
      return true;
    case RewardGroupType::UnlimitedRocket:
      makeUnlimited(RocketSlot(record));
      return true;
    case RewardGroupType::UnlimitedRainbow:
      makeUnlimited(record.FindBonus(ItemsTypes::RAINBOW));
      return true;
    default:
      return false;
  }
}

}  // namespace lunora::inline foundation
