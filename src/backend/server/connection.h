#pragma once

#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <memory>
#include <optional>

#include "backend/server/connection_count.h"
#include "backend/server/handler.h"
#include "backend/server/memory_budget.h"
#include "backend/server/tls_stream.h"

namespace lunora::backend::server {

/// What the connections of one server share.
struct Serving {
  Handler& handler;
  boost::asio::thread_pool& handlers;
  MemoryBudget& memory;
};

/// One client's connection, plain or under TLS, which serves one request within the bounds of
/// bounds.h: games ask seldom, and a connection kept open would only cost the server. It lives for
/// as long as an operation of its own is pending.
template <class Stream>
class Connection final : public std::enable_shared_from_this<Connection<Stream>> {
 public:
  Connection(Stream stream, Serving& serving, ConnectionCount::Ticket ticket);
  Connection(const Connection&) = delete;

  void Start();

 private:
  using Parser = http::request_parser<http::string_body>;

  void ReadHead();
  /// Reads on into the head, after the buffer has grown.
  void ContinueHead();
  void OnHead(boost::beast::error_code error, std::size_t headBytes);
  /// On a handler thread, as the connection waits.
  void Admit();
  /// On a handler thread, once the body is in.
  void Answer(const std::function<Reply(std::string)>& answer);
  /// Runs `work` with the connection on the thread that reads and writes for it.
  template <class Work>
  void OnNetwork(Work work);
  void ReadBody(std::function<Reply(std::string)> answer);
  /// Reads on into the body, after its room has grown.
  void ContinueBody(std::function<Reply(std::string)> answer);
  void OnBody(boost::beast::error_code error, const std::function<Reply(std::string)>& answer);
  /// Sends `reply`, then closes.
  void Send(Reply reply);
  void Refuse(http::status status);
  /// Stops sending, and reads what still comes for a while so that the client gets the reply: a
  /// connection closed with bytes unread is reset, and the reply lost with it.
  void Linger();
  void Discard();

  /// What the connection holds of the memory budget.
  std::size_t Held() const;
  /// Runs `next` with the connection once it holds `bytes`, on the thread that reads and writes for
  /// it. Meanwhile no read is posted, and the request's deadline runs on.
  template <class Next>
  void WhenHeld(std::size_t bytes, Next next);
  /// Doubles the buffer, once the budget has room, and runs `next`.
  template <class Next>
  void GrowBuffer(Next next);
  /// Ends the connection, whose memory the budget has taken back.
  void Cut();

  Stream stream_;
  Serving& serving_;
  const ConnectionCount::Ticket ticket_;
  boost::beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::empty_body>> head_;
  std::optional<Parser> body_;
  std::size_t mostBodyBytes_ = 0;
  std::optional<MemoryBudget::Share> share_;
  /// The request's deadline, for a connection that waits for memory with no read pending.
  boost::asio::steady_timer deadline_;
  std::size_t headBytes_ = 0;
  std::size_t bodyBytes_ = 0;
  std::size_t replyBytes_ = 0;
};

using PlainConnection = Connection<boost::beast::tcp_stream>;
using TlsConnection = Connection<TlsStream>;

}  // namespace lunora::backend::server
