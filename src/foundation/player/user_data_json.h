#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "foundation/player/user_data.h"

namespace lunora::inline foundation {

/// The record as the text of the local save.
std::string WriteUserData(const UserDataOOP& record);

/// A digest of every saved field of the record, far quicker to make than its text: two records
/// that would be saved alike have the same, and two that differ all but surely do not.
std::size_t DigestUserData(const UserDataOOP& record);

/// The record in a save's text; a missing key leaves its default. Throws when the text is not a
/// JSON object, holds none of the record's keys, has a value of the wrong type, or a room or a
/// bonus that cannot be.
UserDataOOP ReadUserData(std::string_view text);

/// A room as the back-end describes it. Throws unless every key is there, and in range.
RoomData ReadRoom(const nlohmann::json& object);

/// A cell that came from outside, brought near enough for sums with it not to overflow.
Cell WithinReach(Cell cell);

}  // namespace lunora::inline foundation
