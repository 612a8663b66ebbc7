#pragma once

#include <string>
#include <string_view>

namespace lunora::backend {

/// What one client holds of the address that it comes from: the whole of an IPv4 address, and the
/// /64 network of an IPv6 one, as a single line is given at least that many. A text that is no
/// address is its own.
std::string ClientOf(std::string_view address);

}  // namespace lunora::backend
