#include "backend/server/connection.h"

#include <malloc.h>
#include <poll.h>
#include <sys/socket.h>

#include <boost/asio/post.hpp>

#include "backend/server/bounds.h"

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
      buffer_(bounds::kFirstBufferedBytes),
      deadline_(stream_.get_executor()) {}

template <class Stream>
void Connection<Stream>::Start() {
  // The memory budget and a full table may each close it, on its own strand.
  const auto cut = [weak = this->weak_from_this()] {
    if (const auto self = weak.lock()) {
      asio::post(self->stream_.get_executor(), [self] { self->Cut(); });
    }
  };
  ticket_.OnEviction(cut);
  share_.emplace(serving_.memory, ticket_.Address(), cut);
  // What it holds is taken already, so waiting would save nothing: past the budget it is closed.
  if (share_->Hold(Held()) != MemoryBudget::Share::Held::yes) return;
  if constexpr (kTls<Stream>) {
    if (!ticket_.HandshakeStarts()) return;
    beast::get_lowest_layer(stream_).expires_after(bounds::kHandshakeTime);
    stream_.async_handshake(asio::ssl::stream_base::server,
                            [self = this->shared_from_this()](const error_code& error) {
                              self->ticket_.HandshakeEnded();
                              if (!error) self->ReadHead();
                            });
  } else {
    ReadHead();
  }
}

template <class Stream>
void Connection<Stream>::ReadHead() {
  // One deadline for the head and the body together: each byte in time proves nothing.
  due_ = std::chrono::steady_clock::now() + bounds::kRequestTime;
  beast::get_lowest_layer(stream_).expires_at(due_);
  deadline_.expires_at(due_);
  head_.emplace();
  head_->header_limit(bounds::kMostHeadBytes);
  // The handler says how large a body may be, once it knows what the request asks.
  head_->body_limit(boost::none);
  ContinueHead();
}

template <class Stream>
void Connection<Stream>::ContinueHead() {
  http::async_read_header(
      stream_, buffer_, *head_,
      [self = this->shared_from_this()](const error_code& error, std::size_t headBytes) {
        self->OnHead(error, headBytes);
      });
}

template <class Stream>
void Connection<Stream>::OnHead(error_code error, std::size_t headBytes) {
  if (error == http::error::buffer_overflow && buffer_.max_size() < bounds::kMostBufferedBytes) {
    GrowBuffer([](Connection& self) { self.ContinueHead(); });
    return;
  }
  if (error) {
    if (IsMalformed(error)) Refuse(http::status::bad_request);
    return;
  }
  // Its fields, which the parser has taken out of the buffer.
  headBytes_ = headBytes;
  if (!share_->Force(Held())) return;
  const Head& head = head_->get();
  if (static_cast<std::size_t>(std::distance(head.begin(), head.end())) > bounds::kMostHeaders) {
    Refuse(http::status::bad_request);
    return;
  }
  ticket_.Serving(true);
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
  if (std::chrono::steady_clock::now() >= due_) return true;
  // Nothing is pending on the stream while it waits, so only a cut may close the socket.
  const std::scoped_lock lock(closing_);
  auto& socket = beast::get_lowest_layer(stream_).socket();
  if (!socket.is_open()) return true;
  pollfd peer{.fd = socket.native_handle(), .events = POLLRDHUP, .revents = 0};
  return poll(&peer, 1, 0) == 1 && (peer.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

template <class Stream>
void Connection<Stream>::Admit() {
  Admission admission = serving_.handler.Admit(head_->get(), ticket_.Address());
  if (Reply* reply = std::get_if<Reply>(&admission)) {
    OnNetwork(
        [reply = std::move(*reply)](Connection& self) mutable { self.Send(std::move(reply)); });
    return;
  }
  if (const auto refusal = StartBody(std::get<Reading>(std::move(admission)))) {
    OnNetwork([status = *refusal](Connection& self) { self.Refuse(status); });
    return;
  }
  error_code error;
  if (TakeBody(error)) {
    Answer();
  } else if (error) {
    OnNetwork([error](Connection& self) { self.OnBody(error); });
  } else {
    // Near the budget the body waits unread, and its deadline runs on.
    OnNetwork(
        [](Connection& self) { self.WhenHeld(self.Held(), [](Connection& s) { s.ReadBody(); }); });
  }
}

template <class Stream>
std::optional<http::status> Connection<Stream>::StartBody(Reading reading) {
  reading_ = std::move(reading);
  const auto declared = head_->content_length();
  if (declared && *declared > reading_.mostBodyBytes) return http::status::payload_too_large;
  // No game compresses what it sends, and what a body unpacks to is not known until it has.
  const std::string_view coding = head_->get()[http::field::content_encoding];
  if (!coding.empty() && !beast::iequals(coding, "identity")) {
    return http::status::unsupported_media_type;
  }
  body_.emplace(std::move(*head_));
  // A declared body is held whole before any of it is read, as the parser then takes room for all
  // of it; a chunked one a step at a time, which its parser counts as the chunks come.
  bodyBytes_ = declared ? static_cast<std::size_t>(*declared)
                        : std::min(bounds::kFirstChunkedBytes, reading_.mostBodyBytes);
  body_->body_limit(bodyBytes_);
  return std::nullopt;
}

template <class Stream>
bool Connection<Stream>::TakeBody(error_code& error) {
  // Mostly a game's body comes with its head, or just after it. Taken here, on the handler's turn,
  // it saves two hand-overs between the threads, each of which wakes one. The handler may touch the
  // buffer, the parser and the socket as the network would, since it holds the connection alone:
  // nothing is pending on the stream meanwhile, and a cut only closes the socket. A large body is
  // left to the network, so that a turn never waits on a client's pace.
  const auto declared = body_->content_length();
  if (!declared || *declared > bounds::kLargeBodyBytes ||
      !body_->get()[http::field::expect].empty() ||
      share_->Hold(Held()) != MemoryBudget::Share::Held::yes) {
    return false;
  }
  // A body without bytes is done already, and what follows it stays unread.
  while (!body_->is_done()) {
    if (buffer_.size() == 0 && !TakeWaiting(*declared - body_->get().body().size())) break;
    buffer_.consume(body_->put(buffer_.data(), error));
    if (error) return false;
  }
  return body_->is_done();
}

template <class Stream>
bool Connection<Stream>::TakeWaiting(std::size_t most) {
  // What TLS has come is in its records, which only the network's reads take apart.
  if constexpr (kTls<Stream>) {
    return false;
  } else {
    const std::scoped_lock lock(closing_);
    auto& socket = beast::get_lowest_layer(stream_).socket();
    if (!socket.is_open()) return false;
    const auto into = buffer_.prepare(std::min(most, buffer_.max_size() - buffer_.size()));
    const ssize_t read = recv(socket.native_handle(), into.data(), into.size(), MSG_DONTWAIT);
    if (read <= 0) return false;
    buffer_.commit(static_cast<std::size_t>(read));
    return true;
  }
}

template <class Stream>
void Connection<Stream>::Answer() {
  std::string body = std::move(body_->get().body());
  const bool large = body.size() > bounds::kLargeBodyBytes;
  OnNetwork([reply = reading_.answer(std::move(body))](Connection& self) mutable {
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
void Connection<Stream>::ReadBody() {
  ticket_.Serving(false);
  if (!beast::iequals(body_->get()[http::field::expect], "100-continue")) {
    ContinueBody();
    return;
  }
  // Else the client waits a while before it sends the body.
  auto going = std::make_shared<http::response<http::empty_body>>(http::status::continue_,
                                                                  body_->get().version());
  http::async_write(stream_, *going,
                    [going, self = this->shared_from_this()](const error_code& error, std::size_t) {
                      if (!error) self->ContinueBody();
                    });
}

template <class Stream>
void Connection<Stream>::ContinueBody() {
  // A chunked body has at once the room that it holds, so that growing takes no more.
  if (!body_->content_length()) body_->get().body().reserve(bodyBytes_);
  // Mostly the body came with the head, and the read takes it from the buffer at once. What comes
  // after a body is left unread, and a body that is whole already takes nothing more.
  http::async_read(stream_, buffer_, *body_,
                   [self = this->shared_from_this()](const error_code& error, std::size_t) {
                     self->OnBody(error);
                   });
}

template <class Stream>
void Connection<Stream>::OnBody(error_code error) {
  if (error == http::error::buffer_overflow && buffer_.max_size() < bounds::kMostBufferedBytes) {
    GrowBuffer([](Connection& self) { self.ContinueBody(); });
  } else if (error == http::error::body_limit && bodyBytes_ < reading_.mostBodyBytes) {
    // A chunked body past what it holds holds twice as much, up to its endpoint's bound.
    const std::size_t grown = std::min(2 * bodyBytes_, reading_.mostBodyBytes);
    WhenHeld(Held() + grown - bodyBytes_, [grown](Connection& self) {
      // The chunk that did not fit is still unread, and all before it is in the body.
      self.body_->body_limit(grown - self.body_->get().body().size());
      self.bodyBytes_ = grown;
      self.ContinueBody();
    });
  } else if (error == http::error::body_limit) {
    Refuse(http::status::payload_too_large);
  } else if (IsMalformed(error)) {
    Refuse(http::status::bad_request);
  } else if (!error) {
    ticket_.Serving(true);
    InTurn([](Connection& self) { self.Answer(); });
  }
}

template <class Stream>
void Connection<Stream>::Send(Reply reply) {
  ticket_.Serving(true);
  // The body is gone into the reply, which holds what it does not stream from a file until it
  // has been written.
  error_code unread;
  bodyBytes_ = 0;
  replyBytes_ = beast::buffer_bytes(reply.prepare(unread));
  if (!share_->Force(Held())) return;
  beast::get_lowest_layer(stream_).expires_after(bounds::kReplyTime);
  beast::async_write(stream_, std::move(reply),
                     [self = this->shared_from_this()](const error_code& error, std::size_t) {
                       self->replyBytes_ = 0;
                       self->share_->Force(self->Held());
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
  ticket_.Serving(false);
  auto& lowest = beast::get_lowest_layer(stream_);
  lowest.expires_after(bounds::kLingerTime);
  if constexpr (kTls<Stream>) {
    // Its close_notify tells the client that the reply is whole. What the client still sends is
    // then thrown away unread, as over plain TCP: a connection closed under a client that sends
    // its body before it reads would lose it the reply.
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

template <class Stream>
std::size_t Connection<Stream>::Held() const {
  return bounds::kConnectionBytes + (kTls<Stream> ? bounds::kTlsConnectionBytes : 0) +
         buffer_.max_size() + headBytes_ + bodyBytes_ + replyBytes_;
}

template <class Stream>
template <class Next>
void Connection<Stream>::WhenHeld(std::size_t bytes, Next next) {
  using Held = MemoryBudget::Share::Held;
  const Held held = share_->Hold(bytes, [self = this->shared_from_this(), next] {
    asio::post(self->stream_.get_executor(), [self, next]() mutable {
      self->deadline_.cancel();
      next(*self);
    });
  });
  if (held == Held::yes) {
    next(*this);
  } else if (held == Held::waiting) {
    deadline_.async_wait([self = this->shared_from_this()](const error_code& error) {
      // Then it ends, as one that had read as far would.
      if (!error) self->share_->StopWaiting();
    });
  }
}

template <class Stream>
template <class Next>
void Connection<Stream>::GrowBuffer(Next next) {
  const std::size_t grown = std::min(2 * buffer_.max_size(), bounds::kMostBufferedBytes);
  WhenHeld(Held() + grown - buffer_.max_size(), [grown, next](Connection& self) mutable {
    self.buffer_.max_size(grown);
    next(self);
  });
}

template <class Stream>
void Connection<Stream>::Cut() {
  // A handler that has the connection meanwhile touches only the request, never the stream.
  deadline_.cancel();
  const std::scoped_lock lock(closing_);
  beast::get_lowest_layer(stream_).close();
}

template class Connection<beast::tcp_stream>;
template class Connection<TlsStream>;

}  // namespace lunora::backend::server
