#pragma once

#include <chrono>
#include <cstddef>

// What one connection may cost the server before anything is known of who sends it.
namespace lunora::backend::server::bounds {

using namespace std::chrono_literals;

/// For the TLS handshake, which a phone on a poor network makes in well under a second.
inline constexpr auto kHandshakeTime = 5s;
/// For a whole request, head and body, from the connection on. The largest upload that a game sends
/// is a few hundred KiB, a few seconds on a slow link; a client that trickles its request is cut
/// off here whatever its pace.
inline constexpr auto kRequestTime = 10s;
/// For writing a reply, which a client that does not read would otherwise hold.
inline constexpr auto kReplyTime = 10s;
/// A connection that is closed while the client still sends makes the client lose the reply, as
/// when a body is refused unread, so what comes is read and thrown away a while.
inline constexpr auto kLingerTime = 1s;

/// The request line and the headers together. What the game sends is a tenth of this.
inline constexpr std::size_t kMostHeadBytes = 16 << 10;
inline constexpr std::size_t kMostHeaders = 64;
/// What the parser keeps of the connection at once: every line that it has to see whole, the head,
/// a chunk's size line with its extensions or a trailer, must fit in it.
inline constexpr std::size_t kMostBufferedBytes = 32 << 10;

/// A body past this is parsed into enough memory that it is given back to the system at once.
inline constexpr std::size_t kLargeBodyBytes = 64 << 10;

/// Connections of one address. A game opens one or two at a time, so this leaves room for a
/// crowd behind one shared address.
inline constexpr std::size_t kMostConnectionsPerAddress = 128;
/// Descriptors kept for the databases, the key files and the log, apart from connections.
inline constexpr std::size_t kReservedDescriptors = 64;

/// The thread that reads and writes, which never waits for anything but the network. What it does
/// between waits takes microseconds, and a second one only handed events over and slowed a lone
/// player down.
inline constexpr int kNetworkThreads = 1;
/// The threads that run handlers. The players' data serves one request at a time, so more would
/// only queue for it; two let a token be checked while another request is served.
inline constexpr int kHandlerThreads = 2;
/// Requests of one client that wait for a handler. The handlers take the clients in turn, so that
/// these wait only behind each other; one more is refused at once. Room for a class that starts the
/// game together behind one shared address.
inline constexpr std::size_t kMostWaitingPerClient = 64;

}  // namespace lunora::backend::server::bounds
