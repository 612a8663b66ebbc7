#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "foundation/player/user_data.h"

// The player's record in the back-end's terms.
namespace lunora::online {

/// A request's body. Its keys keep their order.
using Body = nlohmann::ordered_json;

/// `local` with everything that the server keeps taken from `reply`. Nothing, and a line in the
/// log, when the reply does not parse.
std::optional<UserDataOOP> ReadServerRecord(std::string_view reply, UserDataOOP local);

Body UpdateUserDataServer(const UserDataOOP& record);
Body ItemDataServer(const UserDataOOP& record);
Body FurnitureDataServer(const UserDataOOP& record);

}  // namespace lunora::online
