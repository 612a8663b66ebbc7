#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace lunora::backend {

/// Lets each key act `burst` times at once, and once more every `interval` seconds after that.
/// A key whose allowance has come back whole is forgotten, so what it keeps is bounded by the keys
/// that acted lately.
class RateLimit {
 public:
  RateLimit(int burst, std::int64_t interval) : burst_(burst), interval_(interval) {}

  /// Counts one act of `key` at `now`, in seconds; false, counting nothing, when it has none left.
  bool Take(const std::string& key, std::int64_t now);

 private:
  const std::int64_t burst_;
  const std::int64_t interval_;
  /// When each key's allowance is whole again.
  std::map<std::string, std::int64_t, std::less<>> wholeAt_;
  std::size_t sweepAt_ = 1024;
};

}  // namespace lunora::backend
