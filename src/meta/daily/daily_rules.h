#pragma once

#include <vector>

#include "foundation/config/rewards.h"
#include "foundation/player/user_data.h"

namespace lunora::meta {

enum class DailyBoxStatus { Opened, Current, Waiting };

/// How the box of `day`, counted from 0, stands. Today's is `Opened` once it has been claimed.
DailyBoxStatus StatusOfDay(int day, const DailyLogin& login);

/// All that `pack` gives but its furniture: gold, hearts, then its items.
std::vector<BonusReward> RewardsOf(const DailyRewardPack& pack);

}  // namespace lunora::meta
