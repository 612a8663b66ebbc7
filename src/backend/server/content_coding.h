#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "backend/server/handler.h"

namespace lunora::backend::server {

/// A body as it was before the client compressed it, or why it cannot be had.
struct Decoded {
  http::status refusal = http::status::ok;
  std::string body;
};

/// Undoes the `coding` of a Content-Encoding header, gzip or deflate, and refuses a body that would
/// grow past `most`: a few KiB may unpack to gigabytes.
Decoded Decode(std::string_view coding, std::string body, std::size_t most);

}  // namespace lunora::backend::server
