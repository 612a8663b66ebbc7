#pragma once

#include "foundation/player/user_data.h"

namespace lunora::home {

/// Puts into storage every piece, in any chapter, whose cells leave the room that it stands in. A
/// room may come back smaller than the pieces were placed in, as from a back-end that has lost the
/// player, and a piece outside it could be neither seen nor picked up. The piece stays the
/// player's, to be placed again.
void StorePiecesOutsideTheirRooms(UserDataOOP& record);

}  // namespace lunora::home
