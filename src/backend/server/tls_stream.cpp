/*
 * Runs the server side of OpenSSL over strings in memory rather than on a socket. A BIO of its own
 * reads from the state's `in` and appends what OpenSSL writes to `out`, while TakeWhatCame fills
 * `in` from the socket.
 */
#include "backend/server/tls_stream.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace lunora::backend::server {
namespace {

/// At most what is taken of the socket at once: a record and its header.
constexpr std::size_t kMostTaken = 17 << 10;

}  // namespace

int ReadInto(BIO* bio, char* into, int most) {
  auto& state = *static_cast<TlsStream::State*>(BIO_get_data(bio));
  BIO_clear_retry_flags(bio);
  const std::size_t left = state.in.size() - state.taken;
  if (left == 0) {
    // Without the retry flag OpenSSL would take the -1 for a failed connection, not for input yet
    // to come.
    BIO_set_retry_read(bio);
    return -1;
  }
  const std::size_t count = std::min(left, static_cast<std::size_t>(most));
  std::memcpy(into, state.in.data() + state.taken, count);
  state.taken += count;
  if (state.taken == state.in.size()) {
    // The swap frees the buffer, which clear() would keep for as long as the connection idles.
    std::string().swap(state.in);
    state.taken = 0;
  }
  return static_cast<int>(count);
}

int WriteFrom(BIO* bio, const char* from, int count) {
  auto& state = *static_cast<TlsStream::State*>(BIO_get_data(bio));
  BIO_clear_retry_flags(bio);
  state.out.append(from, static_cast<std::size_t>(count));
  return count;
}

namespace {

// OpenSSL flushes during the handshake and needs a success; WriteFrom has stored the bytes by
// then.
long Control(BIO*, int command, long, void*) {
  return command == BIO_CTRL_FLUSH ? 1 : 0;
}

/// How OpenSSL reads and writes a connection of ours, through the strings of its state.
BIO_METHOD* Method() {
  static BIO_METHOD* const method = [] {
    BIO_METHOD* made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "connection");
    BIO_meth_set_read(made, ReadInto);
    BIO_meth_set_write(made, WriteFrom);
    BIO_meth_set_ctrl(made, Control);
    return made;
  }();
  return method;
}

}  // namespace

TlsStream::TlsStream(boost::beast::tcp_stream next, boost::asio::ssl::context& context)
    : state_(std::make_unique<State>(State{std::move(next)})) {
  state_->tls.reset(SSL_new(context.native_handle()));
  BIO* bio = BIO_new(Method());
  if (!state_->tls || !bio) {
    BIO_free(bio);
    throw std::runtime_error("no memory for TLS");
  }
  // A bare pointer, which stays good when the stream is moved because the state lives on the heap.
  BIO_set_data(bio, state_.get());
  BIO_set_init(bio, 1);
  // The SSL owns the BIO from here; given as both sides, it takes one reference.
  SSL_set_bio(state_->tls.get(), bio, bio);
  SSL_set_accept_state(state_->tls.get());
}

void TlsStream::TakeWhatCame(State& state) {
  boost::system::error_code error;
  const std::size_t waiting = std::min(state.next.socket().available(error), kMostTaken);
  // Room for the byte in `first` and for what waits behind it. With `in` empty and 100 bytes
  // waiting, it grows to 101 and `start` is 1; if 60 are read, it is cut to 61.
  state.in.resize(state.in.size() + 1 + waiting);
  const std::size_t start = state.in.size() - waiting;
  state.in[start - 1] = state.first;
  std::size_t read = 0;
  if (waiting > 0 && !error) {
    read = state.next.socket().read_some(boost::asio::buffer(&state.in[start], waiting), error);
  }
  state.in.resize(start + read);
}

boost::system::error_code TlsStream::ErrorOf(int reason) {
  if (reason == SSL_ERROR_ZERO_RETURN) return boost::asio::error::eof;
  if (reason == SSL_ERROR_SSL) {
    if (const unsigned long code = ERR_get_error(); code != 0) {
      return {static_cast<int>(code), boost::asio::error::get_ssl_category()};
    }
  }
  return boost::asio::ssl::error::stream_truncated;
}

}  // namespace lunora::backend::server
