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

/// What the parser may keep at first; a line that needs more doubles it, up to
/// kMostBufferedBytes. It holds the head and the body of most requests whole.
inline constexpr std::size_t kFirstBufferedBytes = 4 << 10;
/// A chunked body is held this much at a time, and twice as much each time it grows past that.
inline constexpr std::size_t kFirstChunkedBytes = 64 << 10;
/// What a connection holds of the memory budget before its buffer, its head and its body: its
/// socket, its state and its parser's, as measured.
inline constexpr std::size_t kConnectionBytes = 3 << 10;
/// What TLS holds besides, for as long as the connection lives, as measured: the library's state
/// and a buffer each way for its records.
inline constexpr std::size_t kTlsConnectionBytes = 84 << 10;
/// When what the connections hold falls to half from at least this much, the allocator gives the
/// pages that it leaves free back to the system.
inline constexpr std::size_t kTrimBytes = 16 << 20;

/// Connections of one client (see `ClientOf`). A game opens one or two at a time, so this leaves
/// room for a crowd behind one shared address.
inline constexpr std::size_t kMostConnectionsPerClient = 128;
/// Descriptors kept for the databases, the key files and the log, apart from connections.
inline constexpr std::size_t kReservedDescriptors = 64;
/// Connections closed to make room in a full table that may still hold their descriptors; they go
/// within microseconds, and the reserve above covers them.
inline constexpr std::size_t kMostClosingAtOnce = 16;
/// The busiest clients that a full table looks through for a connection that is not being served.
inline constexpr std::size_t kMostClientsLookedAt = 16;
/// When no connection can be accepted, for want of descriptors or memory, the next try waits this
/// long for connections to end.
inline constexpr auto kAcceptPause = 100ms;
/// Accepted connections that may wait at once for the event loop to start them, before the accepts
/// wait too: enough that a player's connection seldom waits for another's start, few enough that
/// the starts of a crowd never queue far ahead of what the memory budget cuts.
inline constexpr std::size_t kMostStartsQueued = 16;

/// TLS handshakes of one client at once, each a key exchange and a signature for the server: a
/// client past it is closed at once, as a replayed hello costs the client nothing. A game makes one
/// at a time, so this leaves room for a crowd behind one address.
inline constexpr std::size_t kMostHandshakesPerClient = 16;

/// The thread that reads and writes, which never waits for anything but the network. What it does
/// between waits takes microseconds, and a second one only handed events over and slowed a lone
/// player down.
inline constexpr int kNetworkThreads = 1;
/// Under TLS the network's work is mostly handshakes, a millisecond of the processor each, which
/// a crowd would queue on one thread ahead of every player's.
inline constexpr int kTlsNetworkThreads = 4;
/// The threads that run handlers. The players' data serves one request at a time, so more would
/// only queue for it; two let a token be checked while another request is served.
inline constexpr int kHandlerThreads = 2;
/// Requests of one client that wait for a handler. The handlers take the clients in turn, so that
/// these wait only behind each other; one more is refused at once. Room for a class that starts the
/// game together behind one shared address.
inline constexpr std::size_t kMostWaitingPerClient = 64;

}  // namespace lunora::backend::server::bounds
