#pragma once

#include <cstdint>

#include "foundation/config/rewards.h"
#include "foundation/player/user_data.h"

namespace lunora::inline foundation {

/// Adds a booster, a bonus or an unlimited period to `record`; one that has no entry to go to is
/// dropped. Gives false, and changes nothing, for a reward of any other kind.
bool GrantItem(UserDataOOP& record, const BonusReward& reward, int64_t now);

}  // namespace lunora::inline foundation
