#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/curl_http_client.h"

namespace lunora::platform {
namespace {

/// A keep-alive server on loopback that hangs up, unanswered, on a POST that comes over a
/// connection it has already answered on: what a server does that carries the request out and then
/// dies, or that closes an idle connection just as the request arrives.
class HangingUpServer {
 public:
  HangingUpServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
    listen(listener_, 8);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
  }

  ~HangingUpServer() {
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    for (std::thread& connection : connections_) connection.join();
    close(listener_);
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/score"; }
  int Connections() const { return connectionCount_; }
  int Posts() const { return posts_; }

 private:
  void Accept() {
    for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
      ++connectionCount_;
      const std::scoped_lock lock(mutex_);
      connections_.emplace_back([this, connection] { Serve(connection); });
    }
  }

  void Serve(int connection) {
    std::string buffer;
    for (bool answered = false;; answered = true) {
      const std::string method = ReadRequest(connection, buffer);
      if (method.empty()) break;
      if (method == "POST") ++posts_;
      if (method == "POST" && answered) break;
      constexpr std::string_view kReply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}";
      if (write(connection, kReply.data(), kReply.size()) < 0) break;
    }
    close(connection);
  }

  /// Reads one request whole, and gives its method; empty once the client has gone.
  static std::string ReadRequest(int connection, std::string& buffer) {
    const auto fill = [&] {
      char bytes[4096];
      const ssize_t count = read(connection, bytes, sizeof bytes);
      if (count > 0) buffer.append(bytes, count);
      return count > 0;
    };
    std::size_t headEnd;
    while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
      if (!fill()) return {};
    }
    std::size_t length = 0;
    if (const std::size_t at = buffer.find("Content-Length: "); at < headEnd) {
      length = std::stoul(buffer.substr(at + 16));
    }
    while (buffer.size() < headEnd + 4 + length) {
      if (!fill()) return {};
    }
    const std::string method = buffer.substr(0, buffer.find(' '));
    buffer.erase(0, headEnd + 4 + length);
    return method;
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<int> connectionCount_ = 0;
  std::atomic<int> posts_ = 0;
  std::mutex mutex_;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};

HttpResponse Send(CurlHttpClient& client, HttpRequest request) {
  const auto transfer = client.Start(request);
  while (!transfer->done) client.Poll(0.05);
  return transfer->response;
}

TEST(CurlHttpClient, GetsShareAConnectionButAPostTakesAFreshOneAndGoesOutOnce) {
  HangingUpServer server;
  CurlHttpClient client;
  const HttpRequest get{.url = server.Url()};
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(Send(client, get).Ok()) << i;
  EXPECT_EQ(server.Connections(), 1);

  // libcurl would send a POST again by itself when a connection that it reused dies unanswered, so
  // that a score went up twice.
  const HttpResponse posted =
      Send(client, {.url = server.Url(), .method = HttpRequest::Method::Post, .body = "{}"});
  EXPECT_TRUE(posted.Ok()) << posted.error;
  EXPECT_EQ(server.Posts(), 1);
  EXPECT_TRUE(Send(client, get).Ok());
}

}  // namespace
}  // namespace lunora::platform
