#include "backend/server/connection_count.h"

namespace lunora::backend::server {

std::optional<ConnectionCount::Ticket> ConnectionCount::Take(const std::string& address) {
  const std::scoped_lock lock(mutex_);
  if (open_ >= most_) return std::nullopt;
  std::size_t& mine = byAddress_[address];
  if (mine >= mostPerAddress_) return std::nullopt;
  ++mine;
  ++open_;
  return Ticket(*this, address);
}

void ConnectionCount::Give(const std::string& address) {
  const std::scoped_lock lock(mutex_);
  --open_;
  const auto found = byAddress_.find(address);
  if (--found->second == 0) byAddress_.erase(found);
}

}  // namespace lunora::backend::server
