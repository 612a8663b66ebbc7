#include "backend/bounded_server.h"

#include <httplib.h>

#include <stdexcept>
#include <type_traits>

#include "backend/connection.h"
#include "backend/worker_pool.h"

namespace lunora::backend {
namespace {

/// The threads kept for connections that stall. A player is answered while fewer stall at once.
constexpr std::size_t kMostWorkers = 256;
/// Requests served at once. The players' data serves one at a time, so these only keep it busy.
constexpr std::size_t kServedAtOnce = 8;

template <class Base>
class BoundedServer final : public Base {
 public:
  template <class... Arguments>
  explicit BoundedServer(const Arguments&... arguments) : Base(arguments...) {
    // The server owns the pool that this makes.
    this->new_task_queue = [this] { return new WorkerPool(kServedAtOnce, kMostWorkers, silent_); };
  }

 private:
  // One request to a connection: games ask seldom, and a connection kept open would hold a thread.
  bool process_and_close_socket(socket_t socket) override {
    SSL_CTX* tls = nullptr;
    if constexpr (std::is_same_v<Base, httplib::SSLServer>) tls = this->ssl_context();
    Connection connection(socket, tls, turns_, silent_,
                          [this] { return this->svr_sock_ != INVALID_SOCKET; });
    if (!connection.Open()) return false;
    bool closed = false;
    return this->process_request(
        connection, /*close_connection=*/true, closed,
        [&connection](httplib::Request& request) { request.ssl = connection.Tls(); });
  }

  Turns turns_{kServedAtOnce};
  SilentClients silent_;
};

}  // namespace

std::unique_ptr<httplib::Server> MakeBoundedServer(const std::filesystem::path& certificate,
                                                   const std::filesystem::path& privateKey) {
  std::unique_ptr<httplib::Server> server;
  if (certificate.empty()) {
    server = std::make_unique<BoundedServer<httplib::Server>>();
  } else {
    server = std::make_unique<BoundedServer<httplib::SSLServer>>(certificate.c_str(),
                                                                 privateKey.c_str());
  }
  if (!server->is_valid()) throw std::runtime_error("cannot use the certificate and its key");
  server->set_tcp_nodelay(true);
  return server;
}

}  // namespace lunora::backend
