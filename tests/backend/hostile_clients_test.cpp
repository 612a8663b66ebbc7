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

#include "backend/backend_fixture.h"
#include "playtest/temporary_folder.h"
#include "support/certificate.h"

namespace lunora::backend {
namespace {

using HostileClients = BackendTest;

/// A bare connection to the back-end, to send what no well-behaved client would. It comes from
/// `from`: all of 127.0.0.0/8 is loopback, so an attacker and a player can have addresses apart.
class Socket {
 public:
  explicit Socket(const std::string& origin, const char* from = "127.0.0.1")
      : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, from, &address.sin_addr);
    if (bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      throw std::runtime_error("cannot bind");
    }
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

  /// True once the back-end has answered or closed the connection, looking for `patience`.
  bool Ended(std::chrono::milliseconds patience = std::chrono::milliseconds(0)) const {
    pollfd waiting{.fd = fd_, .events = POLLIN, .revents = 0};
    return poll(&waiting, 1, static_cast<int>(patience.count())) == 1;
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

struct ProgramStart {
  bool tls = false;
  /// The descriptors that it may open, as it starts (soft) and at most (hard); 0 keeps ours.
  rlim_t descriptors = 0;
  rlim_t mostDescriptors = 0;
};

/// The program lunora-backend, as it serves several players, with the memory that it holds.
class Program {
 public:
  explicit Program(ProgramStart start = {}) {
    const std::filesystem::path pem = folder_.Path() / "server.pem";
    std::vector<std::string> words = {
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "lunora-backend").string(),
        "--data=" + (folder_.Path() / "data").string(), "--listen=127.0.0.1:0"};
    if (start.tls) {
      WriteCertificate(pem, "IP:127.0.0.1");
      words.insert(words.end(), {"--cert=" + pem.string(), "--key=" + pem.string()});
    }
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    // The sanitiser keeps what is freed for a while, 256 MiB of it, which no build that is played
    // keeps; a little is enough to find a use after free.
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::string sanitiser = fmt::format("ASAN_OPTIONS={}:quarantine_size_mb=16", asan ? asan : "");
    std::vector<char*> environment = {sanitiser.data()};
    for (char** each = environ; *each; ++each) {
      if (!std::string_view(*each).starts_with("ASAN_OPTIONS=")) environment.push_back(*each);
    }
    environment.push_back(nullptr);

    pid_ = fork();
    if (pid_ == 0) {
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, STDOUT_FILENO);
      if (start.descriptors > 0) {
        const rlimit limit{start.descriptors, start.mostDescriptors};
        setrlimit(RLIMIT_NOFILE, &limit);
      }
      execve(arguments[0], arguments.data(), environment.data());
      _exit(127);
    }
    const std::filesystem::path settings = folder_.Path() / "data/client-settings.json";
    while (!exists(settings)) {
      if (waitpid(pid_, nullptr, WNOHANG) != 0) throw std::runtime_error("it has ended");
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    origin_ = ReadJsonFile(settings).at("hosts").at("production");
  }
  Program(const Program&) = delete;
  ~Program() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }

  const std::string& Origin() const { return origin_; }
  bool Running() const { return waitpid(pid_, nullptr, WNOHANG) == 0; }

  /// A figure of /proc/PID/status or /proc/PID/limits, such as "VmRSS:" or "Max open files".
  std::string Figure(const char* file, std::string_view name) const {
    std::ifstream lines(fmt::format("/proc/{}/{}", pid_, file));
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with(name)) return line.substr(name.size());
    }
    return "";
  }
  /// In MiB.
  long Memory(const char* name) const { return std::stol(Figure("status", name)) >> 10; }

 private:
  playtest::TemporaryFolder folder_;
  pid_t pid_ = -1;
  std::string origin_;
};

using namespace std::chrono_literals;

/// A new player logs in from 127.0.0.1, as the game does, giving up after a few seconds.
bool PlayerLogsIn(const std::string& origin) {
  httplib::Client client(origin);
  client.enable_server_certificate_verification(false);
  client.set_connection_timeout(2s);
  client.set_read_timeout(2s);
  client.set_write_timeout(2s);
  const auto start = std::chrono::steady_clock::now();
  const httplib::Result login =
      client.Post("/api/lunora-home/auth/login-device", R"({"device": "player", "request": ""})",
                  "application/json");
  const auto waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
  std::cout << fmt::format("the player's login took {:.2f} s\n", waited.count());
  return login && login->status == 200;
}

/// Checks that the back-end held under 512 MiB at its peak, and, once the attack has ended, comes
/// back to within 64 MiB of `startMiB`, as a server that keeps what attackers made it take would
/// grow until nothing were left for the players.
void ExpectMemoryComesBack(const Program& program, long startMiB) {
  long after = program.Memory("VmRSS:");
  for (int look = 0; look < 50 && after > startMiB + 64; ++look) {
    std::this_thread::sleep_for(100ms);
    after = program.Memory("VmRSS:");
  }
  const long peak = program.Memory("VmHWM:");
  std::cout << fmt::format("memory: {} MiB at the start, {} MiB at the peak, {} MiB after\n",
                           startMiB, peak, after);
  EXPECT_LT(peak, 512);
  EXPECT_LE(after, startMiB + 64);
}

constexpr char kLoginHead[] =
    "POST /api/lunora-home/auth/login-device HTTP/1.1\r\nHost: a\r\n"
    "Content-Type: application/json\r\n";

/// Opens `count` connections from 127.0.0.2.
std::vector<std::unique_ptr<Socket>> Attackers(const Program& program, int count) {
  std::vector<std::unique_ptr<Socket>> sockets;
  for (int each = 0; each < count; ++each) {
    sockets.push_back(std::make_unique<Socket>(program.Origin(), "127.0.0.2"));
  }
  return sockets;
}

/// Sends to each open socket what `next` gives for it every `interval` until all have ended or
/// `most` has passed. Gives how many had not ended.
template <class Next>
long Trickle(const std::vector<std::unique_ptr<Socket>>& sockets,
             std::chrono::milliseconds interval, std::chrono::seconds most, Next next) {
  std::vector<bool> ended(sockets.size());
  const auto until = std::chrono::steady_clock::now() + most;
  for (int round = 0;
       std::ranges::count(ended, false) > 0 && std::chrono::steady_clock::now() < until; ++round) {
    std::this_thread::sleep_for(interval);
    for (std::size_t each = 0; each < sockets.size(); ++each) {
      if (ended[each]) continue;
      const std::string bytes = next(each, round);
      ended[each] = sockets[each]->Ended() || (!bytes.empty() && !sockets[each]->Send(bytes));
    }
  }
  return std::ranges::count(ended, false);
}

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
