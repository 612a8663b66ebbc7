#pragma once

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <chrono>
#include <memory>
#include <optional>

#include "backend/server/connection_count.h"
#include "backend/server/handler.h"
#include "backend/server/turns.h"

namespace lunora::backend::server {

/// What the connections of one server share.
struct Serving {
  Handler& handler;
  Turns& turns;
};

/// One client's connection, plain or under TLS, which serves one request within the bounds of
/// bounds.h: games ask seldom, and a connection kept open would only cost the server. It lives for
/// as long as an operation of its own is pending, or it waits for its turn with a handler.
///
/// One thread at a time holds it: the thread that reads and writes for it, on its strand, and a
/// handler in the client's turn, while nothing is pending on its stream. Each hands it on by
/// posting to the other.
template <class Stream>
class Connection final : public std::enable_shared_from_this<Connection<Stream>> {
 public:
  Connection(Stream stream, Serving& serving, ConnectionCount::Ticket ticket);
  Connection(const Connection&) = delete;

  void Start();

 private:
  using Parser = http::request_parser<http::string_body>;

  void ReadHead();
  void OnHead(boost::beast::error_code error);
  /// Gives the connection to `work` on a handler thread in the client's turn, or refuses the
  /// request when too many of the client's wait already.
  template <class Work>
  void InTurn(Work work);
  /// When its turn comes: whether the client has closed its end, or the request's time has run
  /// out, so that no one would hear the reply.
  bool Gone();
  /// On a handler thread.
  void Admit();
  void OnAdmission(Admission admission);
  void ReadBody();
  void OnBody(boost::beast::error_code error);
  /// On a handler thread, once the body is in.
  void Answer();
  /// Runs `work` with the connection on the thread that reads and writes for it.
  template <class Work>
  void OnNetwork(Work work);
  /// Sends `reply`, then closes.
  void Send(Reply reply);
  void Refuse(http::status status);
  /// Stops sending, and reads what still comes for a while so that the client gets the reply: a
  /// connection closed with bytes unread is reset, and the reply lost with it.
  void Linger();
  void EndSending();
  /// Reads what comes and throws it away, until the client closes or the linger time is up.
  void Discard();

  Stream stream_;
  Serving& serving_;
  const ConnectionCount::Ticket ticket_;
  /// Of the whole request, head and body, which runs on while the request waits for a handler.
  std::chrono::steady_clock::time_point deadline_;
  boost::beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::empty_body>> head_;
  std::optional<Parser> body_;
  Reading reading_;
};

using PlainConnection = Connection<boost::beast::tcp_stream>;
using TlsConnection = Connection<boost::beast::ssl_stream<boost::beast::tcp_stream>>;

}  // namespace lunora::backend::server
