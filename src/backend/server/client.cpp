/*
 * Parses the text and prints the address anew, so that different spellings of one address give the
 * same key.
 */
#include "backend/server/client.h"

#include <boost/asio/ip/address.hpp>

#include <algorithm>

namespace lunora::backend::server {

std::string ClientOf(std::string_view text) {
  namespace ip = boost::asio::ip;
  boost::system::error_code error;
  const ip::address address = ip::make_address(text, error);
  if (error) return std::string(text);
  if (address.is_v4()) return address.to_string();
  const ip::address_v6 v6 = address.to_v6();
  if (v6.is_v4_mapped()) return ip::make_address_v4(ip::v4_mapped, v6).to_string();
  // The first 64 bits name the network that a line is given.
  ip::address_v6::bytes_type network = v6.to_bytes();
  // Clears the last 8 of the 16 bytes; rebuilding from bytes alone also drops a scope id.
  std::fill(network.begin() + network.size() / 2, network.end(), 0);
  return ip::address_v6(network).to_string() + "/64";
}

}  // namespace lunora::backend::server
