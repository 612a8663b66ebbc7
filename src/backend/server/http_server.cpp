#include "backend/server/http_server.h"

#include <fmt/format.h>

#include <boost/asio/strand.hpp>

#include "backend/server/bounds.h"
#include "backend/server/client.h"
#include "backend/server/descriptors.h"
#include "backend/server/hello.h"

namespace lunora::backend::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;

std::optional<asio::ssl::context> TlsFor(const Listening& listening) {
  if (listening.certificate.empty()) return std::nullopt;
  std::optional<asio::ssl::context> tls(std::in_place, asio::ssl::context::tls_server);
  tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                   asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                   asio::ssl::context::no_tlsv1_1);
  // OpenSSL's buffers of a connection that waits are given back until it reads or writes again.
  SSL_CTX_set_mode(tls->native_handle(), SSL_MODE_RELEASE_BUFFERS);
  beast::error_code error;
  tls->use_certificate_chain_file(listening.certificate, error);
  if (!error) tls->use_private_key_file(listening.privateKey, asio::ssl::context::pem, error);
  if (error || SSL_CTX_check_private_key(tls->native_handle()) != 1) {
    throw std::runtime_error("cannot use the certificate and its key");
  }
  return tls;
}

}  // namespace

HttpServer::HttpServer(const Listening& listening, Handler& handler, std::size_t memoryBytes)
    : connections_(DescriptorsForConnections(), bounds::kMostConnectionsPerClient,
                   bounds::kMostHandshakesPerClient),
      memory_(memoryBytes),
      tls_(TlsFor(listening)),
      acceptor_(accepting_),
      pause_(accepting_),
      turns_(bounds::kHandlerThreads, bounds::kMostWaitingPerClient),
      serving_{handler, turns_, memory_} {
  try {
    tcp::resolver resolver(events_);
    const tcp::endpoint endpoint =
        resolver
            .resolve(listening.host, std::to_string(listening.port),
                     tcp::resolver::passive | tcp::resolver::numeric_service)
            .begin()
            ->endpoint();
    acceptor_.open(endpoint.protocol());
    // Not SO_REUSEPORT, which would let two back-ends share a port and split its players.
    acceptor_.set_option(tcp::acceptor::reuse_address(true));
    acceptor_.bind(endpoint);
    acceptor_.listen(asio::socket_base::max_listen_connections);
  } catch (const boost::system::system_error&) {
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", listening.host, listening.port));
  }
  Accept();
  const int threads = tls_ ? bounds::kTlsNetworkThreads : bounds::kNetworkThreads;
  for (int thread = 0; thread < threads; ++thread) {
    network_.emplace_back([this] { events_.run(); });
  }
  accepter_ = std::thread([this] { accepting_.run(); });
}

HttpServer::~HttpServer() {
  accepting_.stop();
  accepter_.join();
  events_.stop();
  for (std::thread& thread : network_) thread.join();
}

void HttpServer::Accept() {
  acceptor_.async_accept(
      asio::make_strand(events_), [this](const beast::error_code& error, tcp::socket socket) {
        if (error == asio::error::operation_aborted) return;
        if (!error) {
          // Past a few starts queued, the next accept waits for one of them, so that a crowd's
          // starts do not queue ahead of the budget's cuts: one that is cut frees its memory
          // before many more connections take any.
          const bool more = starting_.fetch_add(1) + 1 < bounds::kMostStartsQueued;
          const auto executor = socket.get_executor();
          asio::post(executor, [this, socket = std::move(socket)]() mutable {
            Open(std::move(socket));
            if (starting_.fetch_sub(1) == bounds::kMostStartsQueued) {
              asio::post(accepting_, [this] { Accept(); });
            }
          });
          if (more) Accept();
          return;
        }
        // Out of descriptors, or memory: the connections that end make room.
        pause_.expires_after(bounds::kAcceptPause);
        pause_.async_wait([this](const beast::error_code&) { Accept(); });
      });
}

void HttpServer::Open(tcp::socket socket) {
  beast::error_code error;
  const tcp::endpoint remote = socket.remote_endpoint(error);
  if (error) return;
  // Past the bounds the connection is closed at once, which costs the server nothing.
  std::optional<ConnectionCount::Ticket> ticket =
      connections_.Take(ClientOf(remote.address().to_string()));
  if (!ticket) return;
  socket.set_option(tcp::no_delay(true), error);
  if (tls_) {
    AwaitHello(std::move(socket), std::move(*ticket),
               [this](tcp::socket greeted, ConnectionCount::Ticket greeter) {
                 std::make_shared<TlsConnection>(
                     TlsStream(beast::tcp_stream(std::move(greeted)), *tls_), serving_,
                     std::move(greeter))
                     ->Start();
               });
  } else {
    std::make_shared<PlainConnection>(beast::tcp_stream(std::move(socket)), serving_,
                                      std::move(*ticket))
        ->Start();
  }
}

}  // namespace lunora::backend::server
