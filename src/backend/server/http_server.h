#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backend/server/connection.h"
#include "backend/server/connection_count.h"
#include "backend/server/handler.h"
#include "backend/server/memory_budget.h"
#include "backend/server/turns.h"

namespace lunora::backend::server {

/// Where a server listens, and the certificate that turns on TLS.
struct Listening {
  std::string host;
  int port = 0;                       ///< 0 takes a free port.
  std::filesystem::path certificate;  ///< With `privateKey`, both PEM.
  std::filesystem::path privateKey;
};

/// HTTP/1.1, or HTTPS, on an event loop: a connection that waits costs a few KiB and no thread.
/// It serves from its construction to its destruction.
class HttpServer {
  using KeptRunning = boost::asio::executor_work_guard<boost::asio::io_context::executor_type>;

 public:
  /// Throws when the address or the certificate is unusable. All connections together hold at most
  /// about `memoryBytes`.
  HttpServer(const Listening& listening, Handler& handler, std::size_t memoryBytes);
  HttpServer(const HttpServer&) = delete;
  /// Waits for the handlers that run, and drops every connection.
  ~HttpServer();

  int Port() const { return acceptor_.local_endpoint().port(); }

 private:
  void Accept();
  void Open(boost::asio::ip::tcp::socket socket);

  // Declared before the event loop, as what it still holds at its end refers to them.
  ConnectionCount connections_;
  MemoryBudget memory_;
  std::optional<boost::asio::ssl::context> tls_;
  boost::asio::io_context events_;
  /// Keeps the network threads running while no connection is open.
  KeptRunning eventsKept_ = boost::asio::make_work_guard(events_);
  /// The accepts, on a thread of their own. For every socket open at once the event loop makes a
  /// small record that it keeps for reuse once the socket has closed; made among the connections'
  /// memory, each would hold a page of it from the system after a crowd has gone. The thread
  /// that makes them makes little else, so they stay together in the allocator's arena for it.
  boost::asio::io_context accepting_;
  KeptRunning acceptingKept_ = boost::asio::make_work_guard(accepting_);
  boost::asio::ip::tcp::acceptor acceptor_;
  boost::asio::steady_timer pause_;
  /// Connections accepted whose start waits on the event loop.
  std::atomic<std::size_t> starting_ = 0;
  Turns turns_;
  Serving serving_;
  std::vector<std::thread> network_;
  std::thread accepter_;
};

}  // namespace lunora::backend::server
