#include "backend/connection.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace lunora::backend {
namespace {

using namespace std::chrono_literals;

/// Long enough for a phone on a poor network to send a request's head. A client that trickles it
/// would otherwise hold a thread for as long as it kept sending.
constexpr auto kHeadTime = 5s;
/// What the game sends is a tenth of these; a million short headers would take a hundred MiB.
constexpr std::size_t kMaxHeadBytes = 16 << 10;
constexpr std::size_t kMaxHeadLines = 64;
/// How long one read or write of the body and the reply may wait.
constexpr auto kTransferTime = 5s;
/// A connection that is closed while the client still sends makes the client lose the reply, as
/// when a body that needs a token comes without one, so the rest is read and thrown away a while.
constexpr auto kLingerTime = 1s;
/// How often a wait looks whether the server is stopping. A client that sends nothing for so long
/// counts as silent.
constexpr auto kWaitSlice = 100ms;

void Describe(const sockaddr_storage& address, socklen_t length, std::string& ip, int& port) {
  std::array<char, NI_MAXHOST> host{};
  std::array<char, NI_MAXSERV> service{};
  if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host.data(), host.size(),
                  service.data(), service.size(), NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
    ip = host.data();
    port = std::atoi(service.data());
  }
}

}  // namespace

Connection::Connection(int socket, SSL_CTX* tls, Turns& turns, SilentClients& silent,
                       std::function<bool()> serving)
    : socket_(socket),
      tls_(tls ? SSL_new(tls) : nullptr, SSL_free),
      turns_(turns),
      silent_(silent),
      serving_(std::move(serving)),
      headDeadline_(Clock::now() + kHeadTime) {
  fcntl(socket_, F_SETFL, fcntl(socket_, F_GETFL) | O_NONBLOCK);
  if (tls_) SSL_set_fd(tls_.get(), socket_);
}

Connection::~Connection() {
  if (tls_ && SSL_is_init_finished(tls_.get())) SSL_shutdown(tls_.get());
  if (hasTurn_) turns_.Give();
  Linger();
  close(socket_);
}

bool Connection::Open() {
  if (!tls_) return true;
  for (;;) {
    const int done = SSL_accept(tls_.get());
    if (done == 1) return true;
    const int error = SSL_get_error(tls_.get(), done);
    if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) return false;
    if (!Wait(error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, headDeadline_)) return false;
  }
}

bool Connection::is_readable() const {
  return taken_ < buffered_ || (tls_ && SSL_pending(tls_.get()) > 0) ||
         Wait(POLLIN, Clock::now() + kTransferTime);
}

bool Connection::is_writable() const {
  return Wait(POLLOUT, Clock::now() + kTransferTime);
}

ssize_t Connection::read(char* data, std::size_t size) {
  if (taken_ == buffered_) {
    const ssize_t got = Transfer(buffer_.data(), buffer_.size(), true,
                                 inHead_ ? headDeadline_ : Clock::now() + kTransferTime);
    if (got <= 0) return got;
    buffered_ = static_cast<std::size_t>(got);
    taken_ = 0;
  }
  const std::size_t given = std::min(size, buffered_ - taken_);
  std::copy_n(buffer_.data() + taken_, given, data);
  taken_ += given;
  if (inHead_ && !CountHead(data, given)) return -1;
  if (!inHead_ && !hasTurn_) {
    turns_.Take();
    hasTurn_ = true;
  }
  return static_cast<ssize_t>(given);
}

ssize_t Connection::write(const char* data, std::size_t size) {
  return Transfer(const_cast<char*>(data), size, false, Clock::now() + kTransferTime);
}

void Connection::get_remote_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    Describe(address, length, ip, port);
  }
}

void Connection::get_local_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    Describe(address, length, ip, port);
  }
}

ssize_t Connection::Transfer(char* data, std::size_t size, bool reading, Clock::time_point until) {
  const int length = static_cast<int>(std::min<std::size_t>(size, 1 << 30));
  for (;;) {
    short awaited = reading ? POLLIN : POLLOUT;
    if (tls_) {
      const int done =
          reading ? SSL_read(tls_.get(), data, length) : SSL_write(tls_.get(), data, length);
      if (done > 0) return done;
      const int error = SSL_get_error(tls_.get(), done);
      if (error == SSL_ERROR_ZERO_RETURN) return 0;
      if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) return -1;
      awaited = error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT;
    } else {
      const ssize_t done =
          reading ? recv(socket_, data, size, 0) : send(socket_, data, size, MSG_NOSIGNAL);
      if (done >= 0) return done;
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
    }
    if (!Wait(awaited, until)) return -1;
  }
}

bool Connection::Wait(short events, Clock::time_point until) const {
  std::optional<SilentClients::Quiet> quiet;
  for (;;) {
    const auto left = until - Clock::now();
    if (left <= Clock::duration::zero() || !serving_()) return false;
    pollfd waiting{.fd = socket_, .events = events, .revents = 0};
    const auto slice =
        std::chrono::ceil<std::chrono::milliseconds>(std::min<Clock::duration>(left, kWaitSlice));
    const int ready = poll(&waiting, 1, static_cast<int>(slice.count()));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
    if (ready == 0 && !quiet) quiet.emplace(silent_);
  }
}

bool Connection::CountHead(const char* data, std::size_t size) {
  for (const char byte : std::string_view(data, size)) {
    ++headBytes_;
    if (byte == '\n') {
      // The blank line that ends the head; what follows is the body.
      if (lineLength_ == 0 && headLines_ > 0) {
        inHead_ = false;
        break;
      }
      ++headLines_;
      lineLength_ = 0;
    } else if (byte != '\r') {
      ++lineLength_;
    }
  }
  return !inHead_ || (headBytes_ <= kMaxHeadBytes && headLines_ <= kMaxHeadLines);
}

void Connection::Linger() {
  // Only bytes left unread turn the close into a reset; with none, the reply is safe at once.
  int unread = 0;
  if (ioctl(socket_, FIONREAD, &unread) != 0 || unread == 0) return;
  if (shutdown(socket_, SHUT_WR) != 0) return;
  const Clock::time_point until = Clock::now() + kLingerTime;
  std::array<char, 4096> discarded{};
  while (Wait(POLLIN, until) && recv(socket_, discarded.data(), discarded.size(), 0) > 0) {
  }
}

}  // namespace lunora::backend
