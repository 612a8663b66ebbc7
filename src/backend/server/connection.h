#pragma once

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

#include "backend/server/connection_count.h"
#include "backend/server/handler.h"
#include "backend/server/memory_budget.h"
#include "backend/server/tls_stream.h"
#include "backend/server/turns.h"

namespace lunora::backend::server {

/// What the connections of one server share.
struct Serving {
  Handler& handler;
  Turns& turns;
  MemoryBudget& memory;
};

/// One client's connection, plain or under TLS, which serves one request within the bounds of
/// bounds.h: games ask seldom, and a connection kept open would only cost the server. It lives for
/// as long as an operation of its own is pending, or it waits for its turn with a handler.
///
/// One thread at a time holds it: the thread that reads and writes for it, on its strand, and a
/// handler in the client's turn, while nothing is pending on its stream. Each hands it on by
/// posting to the other. Only a cut, on the strand, may close its socket meanwhile.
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
  /// Gives the connection to `work` on a handler thread in the client's turn, or refuses the
  /// request when too many of the client's wait already.
  template <class Work>
  void InTurn(Work work);
  /// When its turn comes: whether the client has closed its end, or the request's time has run
  /// out, so that no one would hear the reply.
  bool Gone();
  /// On a handler thread.
  void Admit();
  /// Readies the parser of the body that `reading` reads, or says why the request is refused.
  std::optional<http::status> StartBody(Reading reading);
  /// On a handler thread: parses the body when it has come, with the head or since, and the budget
  /// holds it at once. Else the network reads the rest, or answers `error`.
  bool TakeBody(boost::beast::error_code& error);
  /// Reads into the buffer at most `most` bytes of what has come on the socket, without waiting.
  /// Whether any came.
  bool TakeWaiting(std::size_t most);
  /// On a handler thread, once the body is in.
  void Answer();
  /// Runs `work` with the connection on the thread that reads and writes for it.
  template <class Work>
  void OnNetwork(Work work);
  void ReadBody();
  /// Reads on into the body, after its room has grown.
  void ContinueBody();
  void OnBody(boost::beast::error_code error);
  /// Sends `reply`, then closes.
  void Send(Reply reply);
  void Refuse(http::status status);
  /// Stops sending, and reads what still comes for a while so that the client gets the reply: a
  /// connection closed with bytes unread is reset, and the reply lost with it.
  void Linger();
  void EndSending();
  /// Reads what comes and throws it away, until the client closes or the linger time is up.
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
  Reading reading_;
  std::optional<MemoryBudget::Share> share_;
  /// The request's deadline, for a connection that waits for memory with no read pending.
  boost::asio::steady_timer deadline_;
  /// When that deadline is, which runs on while the request waits for a handler.
  std::chrono::steady_clock::time_point due_;
  /// Held while a cut closes the socket, and while a handler looks at it.
  std::mutex closing_;
  std::size_t headBytes_ = 0;
  std::size_t bodyBytes_ = 0;
  std::size_t replyBytes_ = 0;
};

using PlainConnection = Connection<boost::beast::tcp_stream>;
using TlsConnection = Connection<TlsStream>;

}  // namespace lunora::backend::server
