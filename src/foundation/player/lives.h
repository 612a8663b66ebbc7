#pragma once

#include <cstdint>

#include "foundation/config/game_config.h"
#include "foundation/player/user_data.h"

/// Lives that come back with time. The truth is the record's `liveFullAt`; its `lives` and
/// `liveRecoveryTimeRemain` are worked out from that.
namespace lunora::inline foundation::Lives {

bool AreUnlimited(const UserDataOOP& record, int64_t now);

/// Works out `lives`, and `liveRecoveryTimeRemain` while one is missing.
void Recompute(UserDataOOP& record, const GameConfigSO& config, int64_t now);

/// Takes one life, unless there is none or they are unlimited. Says whether it did.
bool Spend(UserDataOOP& record, const GameConfigSO& config, int64_t now);

/// Gives `count` lives; those beyond the maximum are lost.
void Add(UserDataOOP& record, const GameConfigSO& config, int64_t now, int count);

/// Lengthens a running period of unlimited lives, or starts one.
void AddUnlimited(UserDataOOP& record, int64_t now, int64_t seconds);

}  // namespace lunora::inline foundation::Lives
