#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "backend/backend_fixture.h"

namespace lunora::backend {
namespace {

using HostileClients = BackendTest;

/// A bare connection to the back-end, to send what no well-behaved client would.
class Socket {
 public:
  explicit Socket(const std::string& origin) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    address.sin_port = htons(std::stoi(origin.substr(origin.rfind(':') + 1)));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      throw std::runtime_error("cannot connect");
    }
  }
  Socket(const Socket&) = delete;
  ~Socket() { close(fd_); }

  /// False once the back-end has closed the connection.
  bool Send(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t sent = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
  }

  /// All that comes until the back-end closes the connection, or nothing comes for `patience`.
  std::string Receive(std::chrono::milliseconds patience = std::chrono::seconds(30)) const {
    std::string received;
    pollfd waiting{.fd = fd_, .events = POLLIN, .revents = 0};
    std::array<char, 65536> chunk{};
    while (poll(&waiting, 1, static_cast<int>(patience.count())) == 1) {
      const ssize_t read = recv(fd_, chunk.data(), chunk.size(), 0);
      if (read <= 0) break;
      received.append(chunk.data(), static_cast<std::size_t>(read));
    }
    return received;
  }

 private:
  int fd_;
};

std::string StatusLine(const std::string& reply) {
  return reply.substr(0, reply.find("\r\n"));
}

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

}  // namespace
}  // namespace lunora::backend
