#pragma once

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <boost/asio/buffer.hpp>
#include <boost/asio/compose.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/asio/ssl/stream_base.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/tcp_stream.hpp>

#include <cstddef>
#include <memory>
#include <string>

namespace lunora::backend::server {

/// TLS over a connection, with nothing but OpenSSL between the socket and the reader: what comes is
/// read when OpenSSL asks for it, and what it makes is written at once, so a connection that waits
/// holds OpenSSL's state alone, which gives its buffers back. A stream that keeps buffers of its
/// own, a record each way and another pair between it and OpenSSL, holds 68 KiB for as long as the
/// connection lives, and a crowd of idle connections would hold that many times over. One
/// operation at a time, on the connection's strand: a connection reads, then writes, in turn.
/// Its deadlines are the connection's, as it waits only through the connection's own reads and
/// writes.
class TlsStream {
 public:
  using executor_type = boost::beast::tcp_stream::executor_type;
  using next_layer_type = boost::beast::tcp_stream;

  TlsStream(boost::beast::tcp_stream next, boost::asio::ssl::context& context);

  executor_type get_executor() { return state_->next.get_executor(); }
  next_layer_type& next_layer() { return state_->next; }

  template <class Token>
  auto async_handshake(boost::asio::ssl::stream_base::handshake_type, Token&& token) {
    return Run<false>([](SSL* tls, std::size_t&) { return SSL_do_handshake(tls); },
                      std::forward<Token>(token));
  }

  template <class Buffers, class Token>
  auto async_read_some(const Buffers& buffers, Token&& token) {
    const boost::asio::mutable_buffer into = FirstOf(buffers);
    return Run<true>(
        [into](SSL* tls, std::size_t& done) {
          return into.size() == 0 ? 1 : SSL_read_ex(tls, into.data(), into.size(), &done);
        },
        std::forward<Token>(token));
  }

  template <class Buffers, class Token>
  auto async_write_some(const Buffers& buffers, Token&& token) {
    return Run<true>(
        [buffers](SSL* tls, std::size_t& done) {
          for (auto each = boost::asio::buffer_sequence_begin(buffers);
               each != boost::asio::buffer_sequence_end(buffers); ++each) {
            const boost::asio::const_buffer from = *each;
            std::size_t written = 0;
            if (from.size() > 0 && SSL_write_ex(tls, from.data(), from.size(), &written) != 1) {
              return done > 0 ? 1 : 0;
            }
            done += written;
          }
          return 1;
        },
        std::forward<Token>(token));
  }

  /// Sends close_notify, without waiting for the client's.
  template <class Token>
  auto async_shutdown(Token&& token) {
    return Run<false>([](SSL* tls, std::size_t&) { return SSL_shutdown(tls) >= 0 ? 1 : -1; },
                      std::forward<Token>(token));
  }

 private:
  struct State {
    boost::beast::tcp_stream next;
    std::unique_ptr<SSL, decltype(&SSL_free)> tls{nullptr, SSL_free};
    /// What came and OpenSSL has not yet taken, from `taken` on.
    std::string in;
    std::size_t taken = 0;
    /// What OpenSSL made and is not yet written.
    std::string out;
    char first = 0;
  };

  enum class Stage { kTry, kWritten, kDecide, kRead };

  /// The first buffer that is not empty, as a read fills one at a time.
  template <class Buffers>
  static boost::asio::mutable_buffer FirstOf(const Buffers& buffers) {
    for (auto each = boost::asio::buffer_sequence_begin(buffers);
         each != boost::asio::buffer_sequence_end(buffers); ++each) {
      if (boost::asio::mutable_buffer(*each).size() > 0) return *each;
    }
    return {};
  }

  /// After OpenSSL asked for more: waits for the next byte, then takes what else has come.
  static void TakeWhatCame(State& state);
  static boost::system::error_code ErrorOf(int reason);

  /// Tries `attempt` until it succeeds or fails, writing what OpenSSL makes and reading what it
  /// asks for in between. Completes with the bytes done when `counted`.
  template <bool counted, class Attempt, class Token>
  auto Run(Attempt attempt, Token&& token) {
    using Signature = std::conditional_t<counted, void(boost::system::error_code, std::size_t),
                                         void(boost::system::error_code)>;
    State& state = *state_;
    return boost::asio::async_compose<Token, Signature>(
        [&state, attempt, stage = Stage::kTry, reason = SSL_ERROR_NONE, done = std::size_t{0}](
            auto& self, boost::system::error_code error = {}, std::size_t = 0) mutable {
          const auto complete = [&self](boost::system::error_code result, std::size_t count) {
            if constexpr (counted) {
              self.complete(result, count);
            } else {
              self.complete(result);
            }
          };
          for (;;) {
            switch (stage) {
              case Stage::kTry: {
                ERR_clear_error();
                done = 0;
                const int result = attempt(state.tls.get(), done);
                reason = result > 0 ? SSL_ERROR_NONE : SSL_get_error(state.tls.get(), result);
                if (state.out.empty()) {
                  stage = Stage::kDecide;
                  break;
                }
                stage = Stage::kWritten;
                boost::asio::async_write(state.next, boost::asio::buffer(state.out),
                                         std::move(self));
                return;
              }
              case Stage::kWritten:
                if (error) return complete(error, 0);
                std::string().swap(state.out);
                stage = Stage::kDecide;
                break;
              case Stage::kDecide:
                if (reason == SSL_ERROR_NONE) return complete({}, done);
                if (reason != SSL_ERROR_WANT_READ) return complete(ErrorOf(reason), 0);
                stage = Stage::kRead;
                state.next.async_read_some(boost::asio::buffer(&state.first, 1), std::move(self));
                return;
              case Stage::kRead:
                if (error == boost::asio::error::eof) {
                  return complete(boost::asio::ssl::error::stream_truncated, 0);
                }
                if (error) return complete(error, 0);
                TakeWhatCame(state);
                stage = Stage::kTry;
                break;
            }
          }
        },
        token, state.next);
  }

  friend int ReadInto(BIO* bio, char* into, int most);
  friend int WriteFrom(BIO* bio, const char* from, int count);

  std::unique_ptr<State> state_;
};

}  // namespace lunora::backend::server
