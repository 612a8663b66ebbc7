#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Crowds of connections from many addresses, IPv4 or IPv6, to the back-end of attacked_backend.h.
namespace lunora::backend::crowd {

/// The port of an origin such as "http://[::1]:8080".
inline int PortOf(const std::string& origin) {
  return std::stoi(origin.substr(origin.rfind(':') + 1));
}

/// A connection from `from` to `to`:`port`, both IPv4 or both IPv6. `from` need not be an address
/// of this host's, so that any address of a network that it routes here may be a client. A
/// `window` in bytes keeps the server from sending much more than that ahead of what is read.
class Connection {
 public:
  Connection(const std::string& from, const std::string& to, int port, int window = 0) {
    const bool v6 = from.find(':') != std::string::npos;
    fd_ = socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM, 0);
    if (window > 0) setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    const int on = 1;
    setsockopt(fd_, v6 ? IPPROTO_IPV6 : IPPROTO_IP, v6 ? IPV6_FREEBIND : IP_FREEBIND, &on,
               sizeof on);
    sockaddr_storage source{};
    sockaddr_storage target{};
    socklen_t size = 0;
    if (v6) {
      auto& mine = reinterpret_cast<sockaddr_in6&>(source);
      auto& theirs = reinterpret_cast<sockaddr_in6&>(target);
      mine.sin6_family = theirs.sin6_family = AF_INET6;
      inet_pton(AF_INET6, from.c_str(), &mine.sin6_addr);
      inet_pton(AF_INET6, to.c_str(), &theirs.sin6_addr);
      theirs.sin6_port = htons(static_cast<std::uint16_t>(port));
      size = sizeof(sockaddr_in6);
    } else {
      auto& mine = reinterpret_cast<sockaddr_in&>(source);
      auto& theirs = reinterpret_cast<sockaddr_in&>(target);
      mine.sin_family = theirs.sin_family = AF_INET;
      inet_pton(AF_INET, from.c_str(), &mine.sin_addr);
      inet_pton(AF_INET, to.c_str(), &theirs.sin_addr);
      theirs.sin_port = htons(static_cast<std::uint16_t>(port));
      size = sizeof(sockaddr_in);
    }
    if (bind(fd_, reinterpret_cast<const sockaddr*>(&source), size) != 0 ||
        connect(fd_, reinterpret_cast<const sockaddr*>(&target), size) != 0) {
      close(fd_);
      throw std::runtime_error("cannot connect from " + from);
    }
  }
  Connection(const Connection&) = delete;
  ~Connection() { close(fd_); }

  int Descriptor() const { return fd_; }

  bool Send(std::string_view bytes) const {
    return send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(bytes.size());
  }

  /// True once the back-end has closed the connection, looking for `patience`.
  bool Ended(std::chrono::milliseconds patience = std::chrono::milliseconds(0)) const {
    pollfd waiting{.fd = fd_, .events = POLLRDHUP, .revents = 0};
    return poll(&waiting, 1, static_cast<int>(patience.count())) == 1;
  }

 private:
  int fd_ = -1;
};

using Crowd = std::vector<std::unique_ptr<Connection>>;

/// `each` connections from every address of `from` to the back-end at `to`:`port`.
inline Crowd Gather(const std::vector<std::string>& from, int each, const std::string& to,
                    int port) {
  Crowd crowd;
  for (int round = 0; round < each; ++round) {
    for (const std::string& address : from) {
      crowd.push_back(std::make_unique<Connection>(address, to, port));
    }
  }
  return crowd;
}

inline long Ended(const Crowd& crowd) {
  return std::ranges::count_if(crowd, [](const auto& each) { return each->Ended(); });
}

/// `count` addresses of 127.0.0.0/8 apart from the player's 127.0.0.1.
inline std::vector<std::string> LoopbackAddresses(int count) {
  std::vector<std::string> addresses;
  for (int each = 0; each < count; ++each) {
    addresses.push_back(fmt::format("127.0.{}.{}", 1 + each / 250, 2 + each % 250));
  }
  return addresses;
}

/// Lets this process open as many descriptors as it may.
inline rlim_t RaiseDescriptors() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
  return limit.rlim_cur;
}

/// What a TLS client first sends, as OpenSSL's client makes it: replayed, it costs the client
/// nothing and the server a key exchange and a signature.
inline std::string ClientHello() {
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()),
                                                                  SSL_CTX_free);
  const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
  BIO* in = BIO_new(BIO_s_mem());
  BIO* out = BIO_new(BIO_s_mem());
  SSL_set_bio(tls.get(), in, out);
  SSL_connect(tls.get());
  std::string hello(static_cast<std::size_t>(BIO_ctrl_pending(out)), '\0');
  BIO_read(out, hello.data(), static_cast<int>(hello.size()));
  return hello;
}

}  // namespace lunora::backend::crowd
