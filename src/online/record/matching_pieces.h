#pragma once

#include "foundation/player/user_data.h"

namespace lunora::online {

/// Each piece of `read` that stands as the device last saved it stays the very piece that the
/// screens hold, so that a piece in hand is still the player's. Tells whether the room changed.
bool KeepPiecesThatAgree(UserDataOOP& read, const UserDataOOP& local);

}  // namespace lunora::online
