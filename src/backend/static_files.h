#pragma once

#include <filesystem>
#include <string_view>

#include "backend/server/handler.h"

namespace lunora::backend {

/// The file `name` of `folder`, whole, or the one range of it that the request asks for. Throws
/// ApiError when there is no such file. A request for several ranges is refused, as no game asks
/// for more than one and each would cost a copy of the file.
server::Reply FileReply(const std::filesystem::path& folder, std::string_view name,
                        const server::Head& head);

}  // namespace lunora::backend
