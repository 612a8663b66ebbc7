#pragma once

#include <string>

#include "engine/grid/tilemap.h"
#include "home/room/room_size.h"

namespace lunora::home {

/// Adds a tilemap on the room's grid, on an object of its own.
Tilemap& AddTilemap(GameObject& parent, std::string name, Sorting sorting);

/// Fills `trim` anew with what makes bare tiles look like a house of that size: its shadow and
/// foundation, the grain of its boards, the ends of its walls and the shade that they cast.
void BuildRoomTrim(GameObject& trim, RoomSize room);

}  // namespace lunora::home
