#include "online/leaderboard/rank_rewards.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/player/user_data_manager.h"
#include "online/network/network_manager.h"
#include "online/record/server_record.h"

namespace lunora::online::RankRewards {

bool Claim(const RankRewardNotification& notification) {
  const Ref<UserDataManager> player = UserDataManager::Instance();
  if (!player->IsLogin()) return false;

  // Ids count per environment, and each has players of its own.
  const std::string key = fmt::format("{}:{}", player->UserData.userId, notification.id);
  std::vector<std::string>& granted = player->UserData.grantedRankRewards;
  const bool isNew = std::ranges::count(granted, key) == 0;
  if (isNew) {
    player->AddGold(notification.rankReward.gold);
    player->AddReward(notification.rankReward.item);
    granted.push_back(key);
    // On the disk before the back-end hears of it, so that no failure can lose the chest.
    ServerRecord::Instance()->Save();
  }
  NetworkManager::Instance()->CallAPIUpdateRankRewardData(
      notification.id, [player, key] { std::erase(player->UserData.grantedRankRewards, key); });
  return isNew;
}

}  // namespace lunora::online::RankRewards
