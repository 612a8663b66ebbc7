#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <functional>
#include <memory>

#include "backend/silent_clients.h"
#include "backend/turns.h"

namespace lunora::backend {

/// One client's connection, plain or under TLS, read within bounds that a client cannot stretch:
/// the head of its request must come whole within a few seconds, and be small. Beyond them a read
/// fails, and the server refuses the request or drops the connection.
class Connection final : public httplib::Stream {
 public:
  using Clock = std::chrono::steady_clock;

  /// Takes `socket`, which is served under TLS when `tls` is given. Once the head is in, the
  /// request waits for one of `turns`. While the client keeps the connection waiting, it counts
  /// among `silent`. Waits give up once `serving` says false, so that a server stops at once.
  Connection(int socket, SSL_CTX* tls, Turns& turns, SilentClients& silent,
             std::function<bool()> serving);
  Connection(const Connection&) = delete;
  /// Closes the connection once the client has had time to read the reply.
  ~Connection() override;

  /// Makes the TLS handshake, within the time that the head has. True when it can be read.
  bool Open();
  const SSL* Tls() const { return tls_.get(); }

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* data, std::size_t size) override;
  ssize_t write(const char* data, std::size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return socket_; }

 private:
  /// One read or write that waits for the socket until `until`. Gives what that call gives.
  ssize_t Transfer(char* data, std::size_t size, bool reading, Clock::time_point until);
  /// Waits for `events` on the socket; false when `until` passes or the server stops first.
  bool Wait(short events, Clock::time_point until) const;
  /// Counts what the server has read of the head; false when it has grown too large.
  bool CountHead(const char* data, std::size_t size);
  void Linger();

  const int socket_;
  std::unique_ptr<SSL, decltype(&SSL_free)> tls_;
  Turns& turns_;
  bool hasTurn_ = false;
  SilentClients& silent_;
  const std::function<bool()> serving_;
  const Clock::time_point headDeadline_;
  bool inHead_ = true;
  std::size_t headBytes_ = 0;
  std::size_t headLines_ = 0;
  std::size_t lineLength_ = 0;
  std::array<char, 4096> buffer_{};
  std::size_t buffered_ = 0;
  std::size_t taken_ = 0;
};

}  // namespace lunora::backend
