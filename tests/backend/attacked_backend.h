#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "backend/support/files.h"
#include "playtest/temporary_folder.h"
#include "support/certificate.h"

// The real lunora-backend as attackers meet it: raw sockets from addresses of their own, and the
// program's memory as the system counts it.
namespace lunora::backend {

/// A bare connection to the back-end, to send what no well-behaved client would. It comes from
/// `from`: all of 127.0.0.0/8 is loopback, so an attacker and a player can have addresses apart.
/// A `receiveBuffer` of some bytes makes a client whose window is soon full; 0 keeps the system's.
class Socket {
 public:
  explicit Socket(const std::string& origin, const char* from = "127.0.0.1", int receiveBuffer = 0)
      : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    // Before the connection, as the window is agreed on then.
    if (receiveBuffer > 0) {
      setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    }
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

inline std::string StatusLine(const std::string& reply) {
  return reply.substr(0, reply.find("\r\n"));
}

struct ProgramStart {
  bool tls = false;
  /// The descriptors that it may open, as it starts (soft) and at most (hard); 0 keeps ours.
  rlim_t descriptors = 0;
  rlim_t mostDescriptors = 0;
  /// Its --memory, in MiB; 0 keeps its default.
  int memoryMiB = 0;
  /// Where it listens.
  const char* listen = "127.0.0.1:0";
  /// Starts the optimised copy built without the sanitiser, for a test that measures what memory
  /// comes back: the sanitiser's allocator keeps what is freed and gives no page back.
  bool measured = false;
};

/// The program lunora-backend, as it serves several players, with the memory that it holds.
class Program {
 public:
  explicit Program(ProgramStart start = {}) {
    const std::filesystem::path pem = folder_.Path() / "server.pem";
    std::vector<std::string> words = {
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() /
         (start.measured ? "lunora-backend-unsanitised" : "lunora-backend"))
            .string(),
        "--data=" + (folder_.Path() / "data").string(), fmt::format("--listen={}", start.listen)};
    if (start.tls) {
      WriteCertificate(pem, "IP:127.0.0.1");
      words.insert(words.end(), {"--cert=" + pem.string(), "--key=" + pem.string()});
    }
    if (start.memoryMiB > 0) words.push_back(fmt::format("--memory={}", start.memoryMiB));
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

/// A new player logs in from 127.0.0.1, or ::1 for an origin of IPv6, as the game does, giving up
/// after `patience`. Gives how long it took, or infinity when it failed.
inline double LoginSeconds(const std::string& origin,
                           std::chrono::seconds patience = std::chrono::seconds(10)) {
  httplib::Client client(origin);
  client.enable_server_certificate_verification(false);
  client.set_connection_timeout(patience);
  client.set_read_timeout(patience);
  client.set_write_timeout(patience);
  const auto start = std::chrono::steady_clock::now();
  const httplib::Result login =
      client.Post("/api/lunora-home/auth/login-device", R"({"device": "player", "request": ""})",
                  "application/json");
  const double took =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!login || login->status != 200) return std::numeric_limits<double>::infinity();
  return took;
}

/// The player's login, which gives up after a few seconds.
inline bool PlayerLogsIn(const std::string& origin) {
  const double took = LoginSeconds(origin, std::chrono::seconds(2));
  std::cout << fmt::format("the player's login took {:.2f} s\n", took);
  return std::isfinite(took);
}

/// Checks that the back-end held less than `mostPeakMiB` at its peak, and that within `patience` of
/// the attack's end it comes back to within 64 MiB of `startMiB`, as a server that keeps what
/// attackers made it take would grow until nothing were left for the players.
inline void ExpectMemoryComesBack(const Program& program, long startMiB, long mostPeakMiB = 512,
                                  std::chrono::seconds patience = std::chrono::seconds(5)) {
  const auto until = std::chrono::steady_clock::now() + patience;
  long after = program.Memory("VmRSS:");
  while (after > startMiB + 64 && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    after = program.Memory("VmRSS:");
  }
  const long peak = program.Memory("VmHWM:");
  std::cout << fmt::format("memory: {} MiB at the start, {} MiB at the peak, {} MiB after\n",
                           startMiB, peak, after);
  EXPECT_LT(peak, mostPeakMiB);
  EXPECT_LE(after, startMiB + 64);
}

inline constexpr char kLoginHead[] =
    "POST /api/lunora-home/auth/login-device HTTP/1.1\r\nHost: a\r\n"
    "Content-Type: application/json\r\n";

/// Opens `count` connections from 127.0.0.2.
inline std::vector<std::unique_ptr<Socket>> Attackers(const Program& program, int count) {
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

}  // namespace lunora::backend
