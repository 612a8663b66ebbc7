#pragma once

#include <cstddef>
#include <optional>
#include <utility>

namespace lunora::backend::server {

/// Raises this process's limit of open descriptors to the most that it may have, as every
/// connection takes one and the usual 1,024 would leave room for few players, and gives how many
/// of them connections and the files that their replies stream may hold together: the rest stay
/// for the databases, the key files and the log.
std::size_t DescriptorsForConnections();

/// What connections and streamed files hold of that share, in this process.
std::size_t DescriptorsHeld();

/// One descriptor of that share, for as long as it lives.
class DescriptorHold {
 public:
  /// Counts one, whatever the count: a connection is counted once it is let in.
  DescriptorHold();
  DescriptorHold(DescriptorHold&& other) noexcept : held_(std::exchange(other.held_, false)) {}
  DescriptorHold& operator=(DescriptorHold&&) = delete;
  ~DescriptorHold();

  /// None when the share is all held.
  static std::optional<DescriptorHold> Within();

 private:
  struct Counted {};
  explicit DescriptorHold(Counted) {}

  bool held_ = true;
};

}  // namespace lunora::backend::server
