#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "foundation/config/rewards.h"
#include "foundation/player/user_data.h"

// Readers of the back-end's smaller replies. One that does not parse is logged and gives nothing.
namespace lunora::online {

/// Reads the reply's "data" object, given as text.
std::optional<DailyLogin> ReadDailyLogin(std::string_view data);

std::optional<std::vector<RankRewardNotification>> ReadNotifications(std::string_view reply);

/// What a confirmed payment grants.
std::optional<IAPPlan> ReadPurchase(std::string_view reply);

/// The product of each payment in a list of them.
std::optional<std::vector<std::string>> ReadPaidProducts(std::string_view reply);

}  // namespace lunora::online
