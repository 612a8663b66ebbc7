#pragma once

#include <vector>

#include "engine/scene/routine.h"
#include "foundation/player/user_data.h"

/// A back-end that has lost the player makes a new one with a single room of the first size, while
/// the device still holds the rooms that were opened and grown. The device grows or adds a room
/// only once the back-end has, so a room of the device that is larger, or that the back-end lacks,
/// is one that it has lost: the device's is kept, and the back-end is given it again through the
/// requests that open and grow a room. Until they get through, every login does the same.
namespace lunora::online::LostRooms {

/// Keeps in `read`, the back-end's record, the rooms of `local` that are larger or that it lacks,
/// when both are of the same player.
void KeepLarger(UserDataOOP& read, const UserDataOOP& local);

/// Opens and grows the back-end's rooms, `atBackEnd`, until they are `held`. The back-end opens a
/// chapter only for a level that it holds, so the record goes first.
Routine Restore(std::vector<RoomData> atBackEnd, std::vector<RoomData> held);

}  // namespace lunora::online::LostRooms
