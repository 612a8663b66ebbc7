#include "meta/daily/daily_rules.h"

namespace lunora::meta {

DailyBoxStatus StatusOfDay(int day, const DailyLogin& login) {
  if (day > login.dayLogin) return DailyBoxStatus::Waiting;
  return day == login.dayLogin && login.isReceiveReward ? DailyBoxStatus::Current
                                                        : DailyBoxStatus::Opened;
}

std::vector<BonusReward> RewardsOf(const DailyRewardPack& pack) {
  std::vector<BonusReward> rewards;
  if (pack.gold > 0) rewards.push_back({.typePlay = RewardGroupType::Gold, .value = pack.gold});
  if (pack.heart > 0) rewards.push_back({.typePlay = RewardGroupType::Heart, .value = pack.heart});
  rewards.insert(rewards.end(), pack.item.begin(), pack.item.end());
  return rewards;
}

}  // namespace lunora::meta
