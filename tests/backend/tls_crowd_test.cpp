#include <gtest/gtest.h>

#include <csignal>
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
  const double took = LoginSeconds(program.Origin());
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

/// The back-end's resident memory in KiB.
long Kib(const Program& program) {
  return std::stol(program.Figure("status", "VmRSS:"));
}

TEST(TlsCrowd, AHandshakenConnectionThatWaitsHoldsLittle) {
  // A connection that the server cuts would end this process as its handshake writes.
  std::signal(SIGPIPE, SIG_IGN);
  const Program program({.tls = true});
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()),
                                                                  SSL_CTX_free);
  crowd::Crowd idle;
  std::vector<std::unique_ptr<SSL, decltype(&SSL_free)>> clients;
  const auto handshake = [&](int count) {
    for (int each = 0; each < count; ++each) {
      idle.push_back(std::make_unique<crowd::Connection>(
          fmt::format("127.0.0.{}", 2 + each % 20), "127.0.0.1", crowd::PortOf(program.Origin())));
      clients.emplace_back(SSL_new(context.get()), SSL_free);
      SSL_set_fd(clients.back().get(), idle.back()->Descriptor());
      ASSERT_EQ(SSL_connect(clients.back().get()), 1);
    }
    std::this_thread::sleep_for(200ms);
  };
  // The first ones fill what the allocator, or a sanitiser, keeps of what handshakes leave free.
  handshake(150);
  const long before = Kib(program);
  constexpr int kMeasured = 300;
  handshake(kMeasured);
  const double each = static_cast<double>(Kib(program) - before) / kMeasured;
  std::cout << fmt::format("an idle TLS connection after its handshake: {:.1f} KiB\n", each);
  EXPECT_EQ(crowd::Ended(idle), 0);
  EXPECT_LT(each, 40);
}

}  // namespace
}  // namespace lunora::backend
