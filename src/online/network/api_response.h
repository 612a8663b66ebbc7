#pragma once

#include <string>
#include <string_view>

#include "foundation/util/json_read.h"

/// The envelope of the back-end's replies.
namespace lunora::online::APIResponse {

/// The payload of a success. Throws when there is none.
JsonRead::Json Data(std::string_view reply);

/// The first text of an error's "message" list; empty when it has none.
std::string FirstMessage(std::string_view reply);

}  // namespace lunora::online::APIResponse
