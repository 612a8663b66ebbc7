#pragma once

#include <string>
#include <string_view>

namespace lunora::backend::server {

/// The client that an address stands for, on which every bound of one client is kept: the whole of
/// an IPv4 address, and the /64 network of an IPv6 one, as a single line is given at least that
/// many. An IPv4 client of an IPv6 socket is its IPv4 address. A text that is no address is its
/// own.
std::string ClientOf(std::string_view address);

}  // namespace lunora::backend::server
