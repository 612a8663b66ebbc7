/*
 * Reduces an address to the text under which one client is known, so that the addresses of one
 * IPv6 /64 network share a key.
 */
#include "backend/support/address.h"

#include <arpa/inet.h>

#include <array>
#include <string>

namespace lunora::backend {

std::string ClientOf(std::string_view address) {
  constexpr std::size_t kNetworkBytes = 8;
  constexpr std::size_t kMappedPrefix = 12;
  constexpr std::array<unsigned char, kMappedPrefix> kIpv4Mapped = {0, 0, 0, 0, 0,    0,
                                                                    0, 0, 0, 0, 0xff, 0xff};
  std::array<unsigned char, sizeof(in6_addr)> bytes{};
  std::string text(address);
  // An IPv4 address in dotted form fails to parse here too, and so comes back unchanged.
  if (inet_pton(AF_INET6, text.c_str(), bytes.data()) != 1) return text;
  // An IPv4 client seen through an IPv6 socket gets the same key as over IPv4.
  if (std::equal(kIpv4Mapped.begin(), kIpv4Mapped.end(), bytes.begin())) {
    std::array<char, INET_ADDRSTRLEN> ipv4{};
    inet_ntop(AF_INET, bytes.data() + kMappedPrefix, ipv4.data(), ipv4.size());
    return ipv4.data();
  }
  // Keeps the first 8 of 16 bytes, the 64 bits of the network.
  std::fill(bytes.begin() + kNetworkBytes, bytes.end(), 0);
  std::array<char, INET6_ADDRSTRLEN> network{};
  inet_ntop(AF_INET6, bytes.data(), network.data(), network.size());
  return std::string(network.data()) + "/64";
}

}  // namespace lunora::backend
