/*
 * Compares rooms by their place in the list, which is their chapter number. KeepLarger merges the
 * device's rooms into the record just read, and Restore then asks the back-end, one request at a
 * time, to open and grow its rooms to match. Only the three sizes are compared.
 */
#include "online/record/lost_rooms.h"

#include <algorithm>
#include <memory>

#include "foundation/player/user_data_json.h"
#include "foundation/util/json_read.h"
#include "online/network/api_response.h"
#include "online/network/network_manager.h"
#include "online/network/try_read.h"

namespace lunora::online::LostRooms {
namespace {

// Takes the greater of each size on its own, so 8 by 10 and 9 by 7 give 9 by 10; everything else
// stays as in `room`.
RoomData Larger(RoomData room, const RoomData& other) {
  room.floorWidth = std::max(room.floorWidth, other.floorWidth);
  room.floorHeight = std::max(room.floorHeight, other.floorHeight);
  room.wallHeight = std::max(room.wallHeight, other.wallHeight);
  return room;
}

/// By how much `room` must grow to be `held`; none where it is as large already.
RoomData Growth(const RoomData& room, const RoomData& held) {
  // A back-end room 8 wide against a held one of 10 gives 2; the other way round gives 0, so a
  // room is never asked to shrink.
  return {.floorWidth = std::max(held.floorWidth - room.floorWidth, 0),
          .floorHeight = std::max(held.floorHeight - room.floorHeight, 0),
          .wallHeight = std::max(held.wallHeight - room.wallHeight, 0)};
}

bool IsNone(const RoomData& growth) {
  return growth.floorWidth == 0 && growth.floorHeight == 0 && growth.wallHeight == 0;
}

}  // namespace

void KeepLarger(UserDataOOP& read, const UserDataOOP& local) {
  if (read.userId.empty() || read.userId != local.userId) return;
  for (std::size_t i = 0; i < local.rooms.size(); ++i) {
    RoomData held = local.rooms[i];
    // A room that is added whole below must carry this player's id.
    held.userId = read.userId;
    if (i < read.rooms.size()) {
      read.rooms[i] = Larger(read.rooms[i], held);
    } else {
      read.rooms.push_back(held);
    }
  }
}

// The lists are taken by value, as the routine still uses them after its waits, when a caller's
// own may be gone.
Routine Restore(std::vector<RoomData> atBackEnd, std::vector<RoomData> held) {
  NetworkManager& network = *NetworkManager::Instance();
  // Shared with the callbacks, which may outlive this routine.
  const auto opened = std::make_shared<std::optional<RoomData>>();
  const auto failed = std::make_shared<bool>(false);
  const OnText read = [opened](const std::string& reply) {
    *opened = TryRead("room", [&] { return ReadRoom(APIResponse::Data(reply)); });
  };
  const OnText fail = [failed](const std::string&) { *failed = true; };
  for (std::size_t chapter = 0; chapter < held.size() && !*failed; ++chapter) {
    const int id = static_cast<int>(chapter);
    if (chapter >= atBackEnd.size()) {
      // Without this, the room opened for the previous chapter would pass for this one's if the
      // request failed.
      opened->reset();
      const RoutineHandle creating = network.CallAPICreateRoom(id, read, fail);
      co_await creating;
      // Later chapters depend on this one's place in the list, so nothing more is tried.
      if (!*opened) co_return;
      atBackEnd.push_back(**opened);
    }
    // Measured from the room as the back-end really opened it, with no first size assumed.
    const RoomData growth = Growth(atBackEnd[chapter], held[chapter]);
    if (IsNone(growth)) continue;
    // The reply's content is not needed; a failure sets `failed`, which ends the loop before the
    // next chapter.
    const RoutineHandle growing = network.CallAPIGrowRoom(id, growth, {}, fail);
    co_await growing;
  }
}

}  // namespace lunora::online::LostRooms
