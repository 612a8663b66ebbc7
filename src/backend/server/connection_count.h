#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "backend/server/descriptors.h"

namespace lunora::backend::server {

/// Counts the open connections, of each client and in all, so that one client cannot take the
/// descriptors that the others need. When all are taken, a client with fewer connections than the
/// busiest one takes the place of that one's oldest connection that is not being served: a crowd
/// from many addresses then shares the table, rather than keep everyone else out.
class ConnectionCount {
  struct Place {
    /// A handler or a reply holds it.
    bool serving = false;
    /// Being closed to make room, and counted until it is gone.
    bool closing = false;
    bool handshaking = false;
    std::function<void()> close;
  };
  struct Client {
    std::list<Place> places;  ///< The oldest first.
    std::size_t handshakes = 0;
  };
  using Clients = std::map<std::string, Client, std::less<>>;

 public:
  /// Stands for one connection for as long as it lives.
  class Ticket {
   public:
    Ticket(ConnectionCount& count, Clients::iterator client, std::list<Place>::iterator place)
        : count_(&count), client_(client), place_(place) {}
    Ticket(Ticket&& other) noexcept
        : count_(std::exchange(other.count_, nullptr)),
          client_(other.client_),
          place_(other.place_),
          descriptor_(std::move(other.descriptor_)) {}
    Ticket& operator=(Ticket&&) = delete;
    ~Ticket() {
      if (count_) count_->Give(client_, place_);
    }

    /// The client, as `ClientOf` gives it.
    const std::string& Address() const { return client_->first; }
    /// Says whether a handler or a reply holds the connection, which keeps it from being closed to
    /// make room.
    void Serving(bool serving) const;
    /// How to close the connection to make room for another. It is called on any thread, and must
    /// only hand the closing over to the connection's own.
    void OnEviction(std::function<void()> close) const;
    /// False when the client has its fill of handshakes in flight. Else the handshake counts until
    /// `HandshakeEnded`, or the connection's end.
    bool HandshakeStarts() const;
    void HandshakeEnded() const;

   private:
    ConnectionCount* count_;
    Clients::iterator client_;
    std::list<Place>::iterator place_;
    DescriptorHold descriptor_;
  };

  ConnectionCount(std::size_t most, std::size_t mostPerClient, std::size_t mostHandshakesPerClient)
      : most_(most),
        mostPerClient_(mostPerClient),
        mostHandshakesPerClient_(mostHandshakesPerClient) {}

  /// None when the client has its fill, or the table is full and no place can be made. The table
  /// is full when connections and the files that they stream hold `most` descriptors.
  std::optional<Ticket> Take(const std::string& client);

 private:
  using ByCount = std::set<std::pair<std::size_t, Client*>>;

  /// The place of a connection that is not being served, of the busiest client that has more than
  /// `fewer` connections. Null when there is none.
  Place* Evictable(std::size_t fewer);
  void Give(Clients::iterator client, std::list<Place>::iterator place);

  const std::size_t most_;
  const std::size_t mostPerClient_;
  const std::size_t mostHandshakesPerClient_;
  std::mutex mutex_;
  std::size_t closing_ = 0;
  Clients clients_;
  /// The clients by their count of connections.
  ByCount byCount_;
};

}  // namespace lunora::backend::server
