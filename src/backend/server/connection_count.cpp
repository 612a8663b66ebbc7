/*
 * Keeps a list of places for each client and a set of the clients ordered by list length, both
 * under one mutex. When the table is full, Take searches that set from its busy end for a place to
 * close. Evicting only marks the place and calls its close function: it stays counted until its
 * Ticket is destroyed and Give removes it. Tickets hold iterators, which stay valid while other
 * entries come and go.
 */
#include "backend/server/connection_count.h"

#include "backend/server/bounds.h"

namespace lunora::backend::server {

std::optional<ConnectionCount::Ticket> ConnectionCount::Take(const std::string& client) {
  std::function<void()> close;
  std::optional<Ticket> ticket;
  {
    const std::scoped_lock lock(mutex_);
    const auto [mine, fresh] = clients_.try_emplace(client);
    std::list<Place>& places = mine->second.places;
    // Places already closing are left out, so that one departure is not made up for twice: with a
    // limit of 100, 101 held and 2 closing count as 99, which is not full.
    const bool full = DescriptorsHeld() - closing_ >= most_;
    Place* evicted = nullptr;
    if (places.size() < mostPerClient_ && full && closing_ < bounds::kMostClosingAtOnce) {
      evicted = Evictable(places.size());
    }
    if (places.size() >= mostPerClient_ || (full && !evicted)) {
      if (fresh) clients_.erase(mine);
      return std::nullopt;
    }
    if (evicted) {
      evicted->closing = true;
      ++closing_;
      close = evicted->close;
    }
    // The key holds the count, so the old pair goes before the list grows; for a fresh client
    // there is none to erase.
    byCount_.erase({places.size(), &mine->second});
    places.emplace_back();
    byCount_.emplace(places.size(), &mine->second);
    ticket.emplace(*this, mine, std::prev(places.end()));
  }
  // Outside the lock, as the connection may end within it and give its place back.
  if (close) close();
  return ticket;
}

ConnectionCount::Place* ConnectionCount::Evictable(std::size_t fewer) {
  std::size_t looked = 0;
  for (auto busiest = byCount_.rbegin(); busiest != byCount_.rend() && busiest->first > fewer &&
                                         looked < bounds::kMostClientsLookedAt;
       ++busiest, ++looked) {
    for (Place& place : busiest->second->places) {
      if (!place.serving && !place.closing && place.close) return &place;
    }
  }
  return nullptr;
}

void ConnectionCount::Give(Clients::iterator client, std::list<Place>::iterator place) {
  const std::scoped_lock lock(mutex_);
  // A connection can end while closing or in its handshake, so its share of both counts is
  // returned before the place is erased.
  if (place->closing) --closing_;
  if (place->handshaking) --client->second.handshakes;
  std::list<Place>& places = client->second.places;
  byCount_.erase({places.size(), &client->second});
  places.erase(place);
  if (places.empty()) {
    clients_.erase(client);
  } else {
    byCount_.emplace(places.size(), &client->second);
  }
}

void ConnectionCount::Ticket::Serving(bool serving) const {
  const std::scoped_lock lock(count_->mutex_);
  place_->serving = serving;
}

void ConnectionCount::Ticket::OnEviction(std::function<void()> close) const {
  const std::scoped_lock lock(count_->mutex_);
  place_->close = std::move(close);
}

bool ConnectionCount::Ticket::HandshakeStarts() const {
  const std::scoped_lock lock(count_->mutex_);
  if (client_->second.handshakes >= count_->mostHandshakesPerClient_) return false;
  ++client_->second.handshakes;
  place_->handshaking = true;
  return true;
}

void ConnectionCount::Ticket::HandshakeEnded() const {
  const std::scoped_lock lock(count_->mutex_);
  if (!place_->handshaking) return;
  place_->handshaking = false;
  --client_->second.handshakes;
}

}  // namespace lunora::backend::server
