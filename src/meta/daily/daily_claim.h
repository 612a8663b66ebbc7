#pragma once

#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "foundation/config/rewards.h"
#include "meta/reward/reward_display_item.h"

// The claim of the daily gift, which is paid exactly once even when the back-end's answer is lost.
namespace lunora::meta {

/// Claims today's gift. Exactly one of the callbacks runs: `onPaid` once the gift is in the record,
/// `onRefused` when it is not. A claim whose answer is lost is paid as soon as the calendar shows
/// that the back-end counted it.
void ClaimDailyGift(Action onPaid, Action onRefused);

/// Pays for the latest claim if `UserDataManager`'s daily login shows that the back-end counted it
/// while its answer never came. Gives the gift that it paid.
std::optional<DailyRewardPack> SettleDailyClaim();

/// What the reward popup shows of a day's gift.
std::vector<RewardDisplayItem> ContentsOf(const DailyRewardPack& pack);

}  // namespace lunora::meta
