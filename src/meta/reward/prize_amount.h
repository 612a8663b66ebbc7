#pragma once

#include <string>

#include "foundation/config/rewards.h"

namespace lunora::meta {

/// How much `prize` is, in its kind's own terms: "x2", "1,000", "15m".
std::string PrizeAmount(const BonusReward& prize);

}  // namespace lunora::meta
