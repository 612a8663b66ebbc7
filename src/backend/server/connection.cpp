#include "backend/server/connection.h"

#include <malloc.h>
#include <poll.h>

#include <boost/asio/post.hpp>

#include "backend/server/bounds.h"
#include "backend/server/content_coding.h"

namespace lunora::backend::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using beast::error_code;

template <class Stream>
constexpr bool kTls = !std::is_same_v<Stream, beast::tcp_stream>;

constexpr unsigned kHttp11 = 11;

/// What the client sent is not HTTP, or passes a bound of the parser. A client that merely stopped
/// sending gets no reply.
bool IsMalformed(const error_code& error) {
  return error.category() == make_error_code(http::error::bad_method).category() &&
         error != http::error::end_of_stream && error != http::error::partial_message;
}

}  // namespace

template <class Stream>
Connection<Stream>::Connection(Stream stream, Serving& serving, ConnectionCount::Ticket ticket)
    : stream_(std::move(stream)),
      serving_(serving),
      ticket_(std::move(ticket)),
      buffer_(bounds::kMostBufferedBytes) {}

template <class Stream>
void Connection<Stream>::Start() {
  if constexpr (kTls<Stream>) {
    beast::get_lowest_layer(stream_).expires_after(bounds::kHandshakeTime);
    stream_.async_handshake(asio::ssl::stream_base::server,
                            [self = this->shared_from_this()](const error_code& error) {
                              if (!error) self->ReadHead();
                            });
  } else {
    ReadHead();
  }
}

template <class Stream>
void Connection<Stream>::ReadHead() {
  // One deadline for the head and the body together: each byte in time proves nothing.
  deadline_ = std::chrono::steady_clock::now() + bounds::kRequestTime;
  beast::get_lowest_layer(stream_).expires_at(deadline_);
  head_.emplace();
  head_->header_limit(bounds::kMostHeadBytes);
  // The handler says how large a body may be, once it knows what the request asks.
  head_->body_limit(boost::none);
  http::async_read_header(stream_, buffer_, *head_,
                          [self = this->shared_from_this()](const error_code& error, std::size_t) {
                            self->OnHead(error);
                          });
}

template <class Stream>
void Connection<Stream>::OnHead(error_code error) {
  if (error) {
    if (IsMalformed(error)) Refuse(http::status::bad_request);
    return;
  }
  const Head& head = head_->get();
  if (static_cast<std::size_t>(std::distance(head.begin(), head.end())) > bounds::kMostHeaders) {
    Refuse(http::status::bad_request);
    return;
  }
  InTurn([](Connection& self) { self.Admit(); });
}

template <class Stream>
template <class Work>
void Connection<Stream>::InTurn(Work work) {
  const bool waits =
      serving_.turns.Wait(ticket_.Address(), [self = this->shared_from_this(), work] {
        // Dropped unserved, which closes the connection.
        if (!self->Gone()) work(*self);
      });
  if (!waits) Refuse(http::status::too_many_requests);
}

template <class Stream>
bool Connection<Stream>::Gone() {
  if (std::chrono::steady_clock::now() >= deadline_) return true;
  // Nothing is pending on the stream while it waits, so its socket may be looked at here.
  pollfd peer{.fd = beast::get_lowest_layer(stream_).socket().native_handle(),
              .events = POLLRDHUP,
              .revents = 0};
  return poll(&peer, 1, 0) == 1 && (peer.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

template <class Stream>
void Connection<Stream>::Admit() {
  OnNetwork([admission = serving_.handler.Admit(head_->get(), ticket_.Address())](
                Connection& self) mutable { self.OnAdmission(std::move(admission)); });
}

template <class Stream>
void Connection<Stream>::OnAdmission(Admission admission) {
  if (Reply* reply = std::get_if<Reply>(&admission)) {
    Send(std::move(*reply));
    return;
  }
  reading_ = std::get<Reading>(std::move(admission));
  const auto declared = head_->content_length();
  if (declared && *declared > reading_.mostBodyBytes) {
    Refuse(http::status::payload_too_large);
    return;
  }
  body_.emplace(std::move(*head_));
  // Counts the data of a chunked body as it comes.
  body_->body_limit(reading_.mostBodyBytes);
  ReadBody();
}

template <class Stream>
void Connection<Stream>::ReadBody() {
  // Mostly the body came with the head, and the read takes it from the buffer at once. What comes
  // after a body is left unread, and a body that is whole already takes nothing more.
  const auto read = [self = this->shared_from_this()] {
    http::async_read(self->stream_, self->buffer_, *self->body_,
                     [self](const error_code& error, std::size_t) { self->OnBody(error); });
  };
  if (!beast::iequals(body_->get()[http::field::expect], "100-continue")) {
    read();
    return;
  }
  // Else the client waits a while before it sends the body.
  auto going = std::make_shared<http::response<http::empty_body>>(http::status::continue_,
                                                                  body_->get().version());
  http::async_write(stream_, *going, [going, read](const error_code& error, std::size_t) {
    if (!error) read();
  });
}

template <class Stream>
void Connection<Stream>::OnBody(error_code error) {
  if (error == http::error::body_limit) {
    Refuse(http::status::payload_too_large);
  } else if (IsMalformed(error)) {
    Refuse(http::status::bad_request);
  } else if (!error) {
    InTurn([](Connection& self) { self.Answer(); });
  }
}

template <class Stream>
void Connection<Stream>::Answer() {
  Decoded decoded = Decode(body_->get()[http::field::content_encoding],
                           std::move(body_->get().body()), reading_.mostBodyBytes);
  if (decoded.refusal != http::status::ok) {
    OnNetwork([status = decoded.refusal](Connection& self) { self.Refuse(status); });
    return;
  }
  const bool large = decoded.body.size() > bounds::kLargeBodyBytes;
  OnNetwork([reply = reading_.answer(std::move(decoded.body))](Connection& self) mutable {
    self.Send(std::move(reply));
  });
  // The parse of a large body leaves the allocator with many pages free among a few in use, which
  // it would keep; under a flood of such bodies they would stay held long after.
  if (large) malloc_trim(0);
}

template <class Stream>
template <class Work>
void Connection<Stream>::OnNetwork(Work work) {
  asio::post(stream_.get_executor(),
             [self = this->shared_from_this(), work = std::move(work)]() mutable { work(*self); });
}

template <class Stream>
void Connection<Stream>::Send(Reply reply) {
  beast::get_lowest_layer(stream_).expires_after(bounds::kReplyTime);
  beast::async_write(stream_, std::move(reply),
                     [self = this->shared_from_this()](const error_code& error, std::size_t) {
                       if (!error) self->Linger();
                     });
}

template <class Stream>
void Connection<Stream>::Refuse(http::status status) {
  unsigned version = kHttp11;
  if (body_) {
    version = body_->get().version();
  } else if (head_ && head_->is_header_done()) {
    version = head_->get().version();
  }
  Send(serving_.handler.Refuse(status, version));
}

template <class Stream>
void Connection<Stream>::Linger() {
  auto& lowest = beast::get_lowest_layer(stream_);
  lowest.expires_after(bounds::kLingerTime);
  if constexpr (kTls<Stream>) {
    // Its close_notify tells the client that the reply is whole. A shutdown that waited for the
    // client's would fail at the first bytes of a body that the client still sends, and drop the
    // connection under it; so what comes after is thrown away unread, as over plain TCP.
    SSL_set_shutdown(stream_.native_handle(), SSL_RECEIVED_SHUTDOWN);
    stream_.async_shutdown([self = this->shared_from_this()](const error_code& error) {
      if (!error) self->EndSending();
    });
  } else {
    EndSending();
  }
}

template <class Stream>
void Connection<Stream>::EndSending() {
  error_code ignored;
  beast::get_lowest_layer(stream_).socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
  Discard();
}

template <class Stream>
void Connection<Stream>::Discard() {
  buffer_.clear();
  beast::get_lowest_layer(stream_).async_read_some(
      buffer_.prepare(buffer_.max_size()),
      [self = this->shared_from_this()](const error_code& error, std::size_t) {
        if (!error) self->Discard();
      });
}

template class Connection<beast::tcp_stream>;
template class Connection<beast::ssl_stream<beast::tcp_stream>>;

}  // namespace lunora::backend::server
