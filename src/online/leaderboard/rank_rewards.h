#pragma once

#include "foundation/config/rewards.h"

// The chests that the leaderboards give. The game grants them itself, as the record that it uploads
// replaces the back-end's copy: a chest credited there would be lost whenever the reply that
// carried it was.
namespace lunora::online::RankRewards {

/// Grants the chest of `notification` to the record, saves it, and has the back-end mark the
/// notification read. False when there is no chest to show: either the record has it already, and
/// the notification is only marked read once more, or the player is not logged in, and nothing is
/// done, as the next login brings the chest again.
bool Claim(const RankRewardNotification& notification);

}  // namespace lunora::online::RankRewards
