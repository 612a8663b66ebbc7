#include <gtest/gtest.h>

#include "backend/server/client.h"

namespace lunora::backend::server {
namespace {

TEST(ClientOf, IsTheWholeIpv4AddressAndTheNetworkOfAnIpv6One) {
  const struct {
    const char* address;
    const char* client;
  } cases[] = {
      {"127.0.0.2", "127.0.0.2"},
      {"::ffff:203.0.113.9", "203.0.113.9"},
      {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
      {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
      {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
      {"::1", "::/64"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ClientOf(c.address), c.client) << c.address;
}

}  // namespace
}  // namespace lunora::backend::server
