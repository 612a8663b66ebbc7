#include <gtest/gtest.h>

#include <iostream>

#include "backend/attacked_backend.h"
#include "backend/crowd.h"
#include "backend/server/bounds.h"

// TLS clients in crowds: what their handshakes cost the server, and what their connections hold.
namespace lunora::backend {
namespace {

using namespace std::chrono_literals;

TEST(TlsCrowd, ReplayedClientHellosLeaveRoomForAPlayersLogin) {
  ASSERT_GT(crowd::RaiseDescriptors(), 3500u) << "this test needs descriptors for its crowd";
  const Program program({.tls = true});
  const std::string hello = crowd::ClientHello();
  ASSERT_GT(hello.size(), 100u);
  crowd::Crowd hellos = crowd::Gather(crowd::LoopbackAddresses(24), 125, "127.0.0.1",
                                      crowd::PortOf(program.Origin()));
  for (const auto& each : hellos) each->Send(hello);
  const double took = crowd::LoginSeconds(program.Origin());
  std::cout << fmt::format("a TLS login behind {} replayed hellos took {:.2f} s\n", hellos.size(),
                           took);
  EXPECT_LT(took, 2);
}

TEST(TlsCrowd, AClientThatNeverEndsItsHelloIsCutAtTheHandshakesDeadline) {
  const Program program({.tls = true});
  const struct {
    const char* what;
    std::string sent;
  } cases[] = {
      {"never says hello", ""},
      {"stops within its hello", crowd::ClientHello().substr(0, 40)},
  };
  for (const auto& client : cases) {
    SCOPED_TRACE(client.what);
    const crowd::Connection connection("127.0.0.2", "127.0.0.1", crowd::PortOf(program.Origin()));
    connection.Send(client.sent);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(connection.Ended(server::bounds::kHandshakeTime + 2s));
    EXPECT_GT(std::chrono::steady_clock::now() - start, server::bounds::kHandshakeTime - 1s);
  }
}

/// What each of `count` idle connections from 20 addresses holds in the back-end, in KiB, before
/// their handshakes and, with `handshaken`, after.
double KibEach(const Program& program, int count, bool handshaken) {
  const long start = program.Memory("VmRSS:");
  const crowd::Crowd idle = crowd::Gather(crowd::LoopbackAddresses(20), count / 20, "127.0.0.1",
                                          crowd::PortOf(program.Origin()));
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()),
                                                                  SSL_CTX_free);
  std::vector<crowd::Handshaken> clients;
  if (handshaken) {
    for (const auto& each : idle) clients.emplace_back(context.get(), *each);
    EXPECT_EQ(std::ranges::count_if(clients, &crowd::Handshaken::Ok), count);
  }
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(crowd::Ended(idle), 0);
  return static_cast<double>((program.Memory("VmRSS:") - start) << 10) / count;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitised = true;
#else
constexpr bool kSanitised = false;
#endif

TEST(TlsCrowd, AnIdleConnectionHoldsLittle) {
  ASSERT_GT(crowd::RaiseDescriptors(), 3000u) << "this test needs descriptors for its crowd";
  const struct {
    bool handshaken;
    int count;
    double mostKib;
  } cases[] = {{false, 2560, 16}, {true, 1000, 86}};
  for (const auto& idle : cases) {
    SCOPED_TRACE(fmt::format("handshaken {}", idle.handshaken));
    const Program program({.tls = true});
    const double each = KibEach(program, idle.count, idle.handshaken);
    std::cout << fmt::format("{} idle TLS connections, handshaken {}: {:.1f} KiB each\n",
                             idle.count, idle.handshaken, each);
    // What the sanitiser keeps of freed memory and its shadow of what is held weigh, at this count,
    // as much as what a handshaken connection was cut by; what it never holds stands out anyway.
    if (!kSanitised || !idle.handshaken) {
      EXPECT_LT(each, idle.mostKib);
    }
  }
}

}  // namespace
}  // namespace lunora::backend
