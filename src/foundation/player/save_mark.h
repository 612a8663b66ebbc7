#pragma once

#include "foundation/player/user_data.h"

/// What the local save last took of the player's record. The record is saved at set moments, and
/// this tells a change made between them, so that it can be saved before the game ends unasked.
namespace lunora::inline foundation::SaveMark {

/// Notes `record` as the one that the local save holds, or was last given to hold: a save that
/// failed is not tried again until the record changes.
void Note(const UserDataOOP& record);

/// Whether `record` differs from the one noted in anything but what changes by itself: the lives,
/// which are worked out again from when they are full, and the leaderboard's entry.
bool IsChanged(const UserDataOOP& record);

}  // namespace lunora::inline foundation::SaveMark
