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

TEST(TlsCrowd, AClientHoldsNoTlsStateUntilItSaysHello) {
  ASSERT_GT(crowd::RaiseDescriptors(), 3000u) << "this test needs descriptors for its crowd";
  const Program program({.tls = true});
  const long start = program.Memory("VmRSS:");
  constexpr int kIdle = 2560;
  {
    const crowd::Crowd idle = crowd::Gather(crowd::LoopbackAddresses(20), kIdle / 20, "127.0.0.1",
                                            crowd::PortOf(program.Origin()));
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(crowd::Ended(idle), 0);
    const double each = static_cast<double>((program.Memory("VmRSS:") - start) << 10) / kIdle;
    std::cout << fmt::format("{} idle TLS connections: {:.1f} KiB each\n", kIdle, each);
    EXPECT_LT(each, 16);
  }
  // Hung up without a word, they leave nothing behind either.
  std::this_thread::sleep_for(1s);
  const long after = program.Memory("VmRSS:");
  std::cout << fmt::format("{} MiB at the start, {} MiB once they hung up\n", start, after);
  EXPECT_LT(after - start, 16);
}

}  // namespace
}  // namespace lunora::backend
