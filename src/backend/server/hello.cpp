#include "backend/server/hello.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <memory>

#include "backend/server/bounds.h"

namespace lunora::backend::server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

/// Lives for as long as it waits. The socket's executor is the connection's strand, which the
/// deadline shares.
class Waiting final : public std::enable_shared_from_this<Waiting> {
 public:
  Waiting(tcp::socket socket, ConnectionCount::Ticket ticket,
          std::function<void(tcp::socket, ConnectionCount::Ticket)> then)
      : socket_(std::move(socket)),
        deadline_(socket_.get_executor()),
        ticket_(std::move(ticket)),
        then_(std::move(then)) {}

  tcp::socket::executor_type Executor() { return socket_.get_executor(); }

  void Start() {
    ticket_.OnEviction([weak = weak_from_this(), executor = socket_.get_executor()] {
      asio::post(executor, [weak] {
        if (const auto self = weak.lock()) self->Close();
      });
    });
    deadline_.expires_after(bounds::kHandshakeTime);
    deadline_.async_wait([self = shared_from_this()](const boost::system::error_code& error) {
      if (!error) self->Close();
    });
    socket_.async_wait(tcp::socket::wait_read,
                       [self = shared_from_this()](const boost::system::error_code& error) {
                         self->deadline_.cancel();
                         // Readable with nothing to read is a client that has gone: a crowd that
                         // hangs up would else make the server build its TLS state and drop it.
                         boost::system::error_code gone;
                         if (error || self->socket_.available(gone) == 0) return;
                         self->then_(std::move(self->socket_), std::move(self->ticket_));
                       });
  }

 private:
  void Close() {
    boost::system::error_code ignored;
    socket_.close(ignored);
  }

  tcp::socket socket_;
  asio::steady_timer deadline_;
  ConnectionCount::Ticket ticket_;
  std::function<void(tcp::socket, ConnectionCount::Ticket)> then_;
};

}  // namespace

void AwaitHello(tcp::socket socket, ConnectionCount::Ticket ticket,
                std::function<void(tcp::socket, ConnectionCount::Ticket)> then) {
  const auto waiting =
      std::make_shared<Waiting>(std::move(socket), std::move(ticket), std::move(then));
  // On the connection's strand, as under TLS the network has several threads: else a full table
  // could close the socket on one while this waits for it on another.
  asio::dispatch(waiting->Executor(), [waiting] { waiting->Start(); });
}

}  // namespace lunora::backend::server
