#pragma once

#include <boost/asio/ip/tcp.hpp>

#include <functional>

#include "backend/server/connection_count.h"

namespace lunora::backend::server {

/// Gives `socket` to `then` once its client has sent something, for TLS its hello, and closes it
/// when nothing comes within the handshake's time. Until then the connection holds no TLS state,
/// which is tens of KiB, so a crowd that connects and says nothing costs the server little.
void AwaitHello(boost::asio::ip::tcp::socket socket, ConnectionCount::Ticket ticket,
                std::function<void(boost::asio::ip::tcp::socket, ConnectionCount::Ticket)> then);

}  // namespace lunora::backend::server
