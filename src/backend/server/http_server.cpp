#include "backend/server/http_server.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <boost/asio/strand.hpp>

#include "backend/server/bounds.h"

namespace lunora::backend::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;

/// As many connections as the descriptors leave room for.
std::size_t MostConnections() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  const auto descriptors = static_cast<std::size_t>(limit.rlim_cur);
  return descriptors > 2 * bounds::kReservedDescriptors ? descriptors - bounds::kReservedDescriptors
                                                        : descriptors / 2;
}

std::optional<asio::ssl::context> TlsFor(const Listening& listening) {
  if (listening.certificate.empty()) return std::nullopt;
  std::optional<asio::ssl::context> tls(std::in_place, asio::ssl::context::tls_server);
  tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                   asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                   asio::ssl::context::no_tlsv1_1);
  beast::error_code error;
  tls->use_certificate_chain_file(listening.certificate, error);
  if (!error) tls->use_private_key_file(listening.privateKey, asio::ssl::context::pem, error);
  if (error || SSL_CTX_check_private_key(tls->native_handle()) != 1) {
    throw std::runtime_error("cannot use the certificate and its key");
  }
  return tls;
}

/// The address alone, and an IPv4 client of an IPv6 socket as IPv4.
std::string AddressOf(const asio::ip::address& address) {
  if (address.is_v6() && address.to_v6().is_v4_mapped()) {
    return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string();
  }
  return address.to_string();
}

}  // namespace

HttpServer::HttpServer(const Listening& listening, Handler& handler, std::size_t memoryBytes)
    : connections_(MostConnections(), bounds::kMostConnectionsPerAddress),
      memory_(memoryBytes),
      tls_(TlsFor(listening)),
      acceptor_(accepting_),
      pause_(accepting_),
      handlers_(bounds::kHandlerThreads),
      serving_{handler, handlers_, memory_} {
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
  for (int thread = 0; thread < bounds::kNetworkThreads; ++thread) {
    network_.emplace_back([this] { events_.run(); });
  }
  accepter_ = std::thread([this] { accepting_.run(); });
}

HttpServer::~HttpServer() {
  accepting_.stop();
  accepter_.join();
  events_.stop();
  for (std::thread& thread : network_) thread.join();
  handlers_.join();
}

void HttpServer::Accept() {
  acceptor_.async_accept(asio::make_strand(events_),
                         [this](const beast::error_code& error, tcp::socket socket) {
                           if (error == asio::error::operation_aborted) return;
                           if (!error) {
                             // The next accept waits for this connection to start, so that one
                             // which the budget cut meanwhile frees its memory before the next
                             // connection takes any.
                             const auto executor = socket.get_executor();
                             asio::post(executor, [this, socket = std::move(socket)]() mutable {
                               Open(std::move(socket));
                               asio::post(accepting_, [this] { Accept(); });
                             });
                             return;
                           }
                           // Out of descriptors, or memory: the connections that end make room.
                           pause_.expires_after(std::chrono::milliseconds(100));
                           pause_.async_wait([this](const beast::error_code&) { Accept(); });
                         });
}

void HttpServer::Open(tcp::socket socket) {
  beast::error_code error;
  const tcp::endpoint remote = socket.remote_endpoint(error);
  if (error) return;
  // Past either bound the connection is closed at once, which costs the server nothing.
  std::optional<ConnectionCount::Ticket> ticket = connections_.Take(AddressOf(remote.address()));
  if (!ticket) return;
  socket.set_option(tcp::no_delay(true), error);
  beast::tcp_stream stream(std::move(socket));
  if (tls_) {
    std::make_shared<TlsConnection>(beast::ssl_stream<beast::tcp_stream>(std::move(stream), *tls_),
                                    serving_, std::move(*ticket))
        ->Start();
  } else {
    std::make_shared<PlainConnection>(std::move(stream), serving_, std::move(*ticket))->Start();
  }
}

}  // namespace lunora::backend::server
