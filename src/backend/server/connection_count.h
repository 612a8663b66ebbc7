#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace lunora::backend::server {

/// Counts the open connections, of each address and in all. A connection is let in only under both
/// bounds, so that one client cannot take the descriptors that the others need.
class ConnectionCount {
 public:
  /// Stands for one connection for as long as it lives.
  class Ticket {
   public:
    Ticket(ConnectionCount& count, std::string address)
        : count_(&count), address_(std::move(address)) {}
    Ticket(Ticket&& other) noexcept
        : count_(std::exchange(other.count_, nullptr)), address_(std::move(other.address_)) {}
    Ticket& operator=(Ticket&&) = delete;
    ~Ticket() {
      if (count_) count_->Give(address_);
    }

    const std::string& Address() const { return address_; }

   private:
    ConnectionCount* count_;
    std::string address_;
  };

  ConnectionCount(std::size_t most, std::size_t mostPerAddress)
      : most_(most), mostPerAddress_(mostPerAddress) {}

  /// None when the address or the whole server has its fill.
  std::optional<Ticket> Take(const std::string& address);

 private:
  void Give(const std::string& address);

  const std::size_t most_;
  const std::size_t mostPerAddress_;
  std::mutex mutex_;
  std::size_t open_ = 0;
  std::map<std::string, std::size_t, std::less<>> byAddress_;
};

}  // namespace lunora::backend::server
