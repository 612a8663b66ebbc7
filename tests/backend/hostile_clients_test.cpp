#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "backend/attacked_backend.h"
#include "backend/backend_fixture.h"
#include "playtest/temporary_folder.h"
#include "support/certificate.h"

namespace lunora::backend {
namespace {

using HostileClients = BackendTest;

TEST_F(HostileClients, ManyRangesAreRefusedAndOneIsServed) {
  const auto ask = [this](const std::string& ranges) {
    const Socket client(backend_->Origin());
    client.Send("GET /bundles/catalog.json HTTP/1.1\r\nHost: a\r\nRange: bytes=" + ranges +
                "\r\n\r\n");
    return client.Receive();
  };
  std::string many = "0-";
  for (int part = 1; part < 100; ++part) many += ",0-";
  const std::string refused = ask(many);
  EXPECT_EQ(StatusLine(refused), "HTTP/1.1 416 Range Not Satisfiable");
  EXPECT_LT(refused.size(), 1000u);

  const std::string served = ask("0-9");
  EXPECT_EQ(StatusLine(served), "HTTP/1.1 206 Partial Content");
  EXPECT_THAT(served, testing::HasSubstr("\r\nContent-Range: bytes 0-9/"));
}

TEST_F(HostileClients, StallingConnectionsLeaveRoomForALoginAndAreCutShort) {
  std::vector<std::unique_ptr<Socket>> idle;
  for (int count = 0; count < 64; ++count) {
    idle.push_back(std::make_unique<Socket>(backend_->Origin()));
  }
  std::vector<std::unique_ptr<Socket>> trickling;
  for (int count = 0; count < 8; ++count) {
    trickling.push_back(std::make_unique<Socket>(backend_->Origin()));
    trickling.back()->Send("GET /api/ip HTTP/1.1\r\n");
  }
  std::atomic<bool> loggedIn = false;
  // A header line every half second, until the back-end gives up on each of them.
  std::thread trickle([&] {
    std::vector<bool> cut(trickling.size());
    for (int line = 0; line < 120 && std::ranges::count(cut, false) > 0; ++line) {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      for (std::size_t each = 0; each < trickling.size(); ++each) {
        cut[each] = cut[each] || !trickling[each]->Send(fmt::format("X-Line-{}: x\r\n", line)) ||
                    !trickling[each]->Receive(std::chrono::milliseconds(0)).empty();
      }
    }
    EXPECT_TRUE(loggedIn) << "the login came after the stalling connections were cut";
    EXPECT_EQ(std::ranges::count(cut, false), 0) << "some were never cut";
  });

  Player player{backend_->Origin(), "/api/lunora-home/"};
  httplib::Client client = player.Connect();
  client.set_read_timeout(std::chrono::seconds(10));
  const httplib::Result login = client.Post(
      player.base + "auth/login-device", R"({"device": "a", "request": ""})", "application/json");
  loggedIn = login && login->status == 200;
  trickle.join();
  EXPECT_TRUE(login) << httplib::to_string(login.error());
}

TEST_F(HostileClients, AHeadOfEndlessHeadersIsRefused) {
  const Socket client(backend_->Origin());
  std::string head = "GET /api/ip HTTP/1.1\r\nHost: a\r\n";
  for (int line = 0; line < 100'000; ++line) head += "X-A: b\r\n";
  client.Send(head + "\r\n");
  EXPECT_EQ(StatusLine(client.Receive()), "HTTP/1.1 400 Bad Request");
}

TEST_F(HostileClients, ABodyThatNeedsATokenIsNotReadWithoutOne) {
  const Socket client(backend_->Origin());
  // Only the head: a back-end that waited for the body would answer nothing until it gave up.
  client.Send(
      "POST /api/lunora-home/users/update HTTP/1.1\r\nHost: a\r\n"
      "Content-Type: application/json\r\nContent-Length: 4194304\r\n\r\n[[[[");
  const std::string reply = client.Receive(std::chrono::seconds(3));
  EXPECT_EQ(StatusLine(reply), "HTTP/1.1 401 Unauthorized");
  EXPECT_THAT(reply, testing::HasSubstr("\"Unauthorized\""));
}

TEST_F(HostileClients, DeeplyNestedBodiesAreRefused) {
  const std::string deep = std::string(1000, '[') + std::string(1000, ']');
  const Player player = LogIn("a");
  const Json before = player.Record();
  const struct {
    const char* path;
    std::string body;
  } cases[] = {
      {"auth/login-device", R"({"device": "b", "request": "", "extra": )" + deep + "}"},
      {"item/update", R"({"items": [], "extra": )" + deep + "}"},
  };
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.path);
    const Reply reply = player.PostText(bad.path, bad.body);
    EXPECT_EQ(reply.status, 400);
    EXPECT_THAT(reply.json.dump(), testing::HasSubstr("The request is nested too deeply"));
  }
  EXPECT_EQ(player.Record(), before);
}

using namespace std::chrono_literals;

using AttackedBackEnd = testing::Test;

TEST_F(AttackedBackEnd, TrickledLoginBodiesLeaveRoomForAPlayerAndAreCutShort) {
  const Program program;
  const long start = program.Memory("VmRSS:");
  const auto bodies = Attackers(program, 8);
  for (const auto& body : bodies)
    body->Send(std::string(kLoginHead) + "Content-Length: 300\r\n\r\n");
  // A byte every 2 to 4 s, each body at its own pace.
  std::thread trickle([&] {
    const long uncut = Trickle(bodies, 1s, 30s, [](std::size_t each, int round) {
      return round % (2 + each % 3) == 0 ? "{" : "";
    });
    EXPECT_EQ(uncut, 0) << "some were never cut short";
  });
  std::this_thread::sleep_for(3s);
  EXPECT_TRUE(PlayerLogsIn(program.Origin()));
  trickle.join();
  ExpectMemoryComesBack(program, start);
}

TEST_F(AttackedBackEnd, DrippingHeadsLeaveRoomForAPlayerAndAreCutShort) {
  const Program program;
  const long start = program.Memory("VmRSS:");
  const auto heads = Attackers(program, 64);
  const std::string head = "GET /api/ip HTTP/1.1\r\nHost: a\r\n";
  std::thread drip([&] {
    const long uncut = Trickle(heads, 50ms, 30s, [&head](std::size_t, int round) {
      const auto at = static_cast<std::size_t>(round);
      return at < head.size() ? head.substr(at, 1) : std::string(at % 8 == 7 ? "\n" : "x");
    });
    EXPECT_EQ(uncut, 0) << "some were never cut short";
  });
  std::this_thread::sleep_for(1s);
  EXPECT_TRUE(PlayerLogsIn(program.Origin()));
  drip.join();
  ExpectMemoryComesBack(program, start);
}

TEST_F(AttackedBackEnd, IdleConnectionsLeaveRoomForAPlayerAndArePartlyRefusedAtOnce) {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
  ASSERT_GT(limit.rlim_cur, 2100u) << "this test needs descriptors for its connections";
  const struct {
    bool tls;
    int connections;
  } cases[] = {{false, 2000}, {true, 1000}};
  for (const auto& attack : cases) {
    SCOPED_TRACE(fmt::format("{} connections, TLS {}", attack.connections, attack.tls));
    const Program program({.tls = attack.tls});
    const long start = program.Memory("VmRSS:");
    {
      const auto idle = Attackers(program, attack.connections);
      std::this_thread::sleep_for(1s);
      const auto refused =
          std::ranges::count_if(idle, [](const auto& each) { return each->Ended(); });
      std::cout << fmt::format("{} of {} refused at once\n", refused, attack.connections);
      EXPECT_GT(refused, attack.connections / 2) << "one address may hold only a few connections";
      EXPECT_TRUE(PlayerLogsIn(program.Origin()));
    }
    ExpectMemoryComesBack(program, start);
  }
}

TEST_F(AttackedBackEnd, EndlessChunkLinesAndTrailersAreCutShort) {
  const Program program;
  const long start = program.Memory("VmRSS:");
  const std::string chunked = std::string(kLoginHead) + "Transfer-Encoding: chunked\r\n\r\n";
  // Half never end a chunk's size line, the others a trailer line after the last chunk.
  const std::string starts[] = {chunked + "1;", chunked + "1\r\n{\r\n0\r\nX-Trailer: "};
  constexpr std::size_t kMostSent = 32 << 20;
  std::vector<std::thread> attackers;
  for (int each = 0; each < 8; ++each) {
    attackers.emplace_back([&, each] {
      const Socket client(program.Origin(), "127.0.0.2");
      const std::string block(64 << 10, 'a');
      std::size_t sent = 0;
      bool open = client.Send(starts[each % 2]);
      for (; open && sent < kMostSent && !client.Ended(); sent += block.size()) {
        open = client.Send(block);
      }
      EXPECT_LT(sent, kMostSent) << "the line was read on and on";
    });
  }
  for (std::thread& attacker : attackers) attacker.join();
  EXPECT_TRUE(PlayerLogsIn(program.Origin()));
  ExpectMemoryComesBack(program, start);
}

TEST_F(AttackedBackEnd, WideBodiesAreRefusedWithoutHoldingMemory) {
  const Program program;
  const long start = program.Memory("VmRSS:");
  std::string wide = "[{}";
  while (wide.size() < (4 << 20) - 1) wide += ",{}";
  wide += "]";
  const std::string request =
      fmt::format("{}Content-Length: {}\r\n\r\n{}", kLoginHead, wide.size(), wide);
  std::vector<std::thread> attackers;
  for (int each = 0; each < 64; ++each) {
    attackers.emplace_back([&] {
      const Socket client(program.Origin(), "127.0.0.2");
      client.Send(request);
      client.Receive(10s);
    });
  }
  for (std::thread& attacker : attackers) attacker.join();
  EXPECT_TRUE(PlayerLogsIn(program.Origin()));
  ExpectMemoryComesBack(program, start);
}

TEST_F(AttackedBackEnd, BodiesPastTheirEndpointsBoundAreRefusedAsSoonAsTheyAreKnown) {
  const Program program;
  const Socket declared(program.Origin(), "127.0.0.2");
  // Only the head: a back-end that read the body first would answer nothing while it waited.
  declared.Send(std::string(kLoginHead) + "Content-Length: 2097152000\r\n\r\n");
  EXPECT_EQ(StatusLine(declared.Receive(3s)), "HTTP/1.1 413 Payload Too Large");

  const Socket chunked(program.Origin(), "127.0.0.2");
  chunked.Send(std::string(kLoginHead) + "Transfer-Encoding: chunked\r\n\r\n");
  const std::string chunk = fmt::format("400\r\n{}\r\n", std::string(0x400, ' '));
  for (int sent = 0; sent < 256 && !chunked.Ended(); ++sent) chunked.Send(chunk);
  const std::string reply = chunked.Receive(3s);
  EXPECT_EQ(StatusLine(reply), "HTTP/1.1 413 Payload Too Large");
  EXPECT_THAT(reply, testing::HasSubstr("\"Payload Too Large\""));
}

TEST_F(AttackedBackEnd, RaisesItsDescriptorLimitAndServesAgainOnceConnectionsEnd) {
  const Program program({.descriptors = 64, .mostDescriptors = 300});
  EXPECT_THAT(program.Figure("limits", "Max open files"), testing::MatchesRegex(" *300 +300 .*"));
  {
    // From many addresses, more than the back-end has descriptors for.
    std::vector<std::unique_ptr<Socket>> idle;
    for (int address = 2; address < 10; ++address) {
      for (int each = 0; each < 60; ++each) {
        idle.push_back(
            std::make_unique<Socket>(program.Origin(), fmt::format("127.0.0.{}", address).c_str()));
      }
    }
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(program.Running());
  }
  std::this_thread::sleep_for(1s);
  EXPECT_TRUE(PlayerLogsIn(program.Origin()));
}

}  // namespace
}  // namespace lunora::backend
