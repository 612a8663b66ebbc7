#include "backend/support/rate_limit.h"

#include <algorithm>

namespace lunora::backend {

bool RateLimit::Take(const std::string& key, std::int64_t now) {
  // Sweeping each time the keys have doubled keeps the cost of a sweep to a few for each key.
  if (wholeAt_.size() >= sweepAt_) {
    std::erase_if(wholeAt_, [now](const auto& entry) { return entry.second <= now; });
    sweepAt_ = std::max(sweepAt_, 2 * wholeAt_.size());
  }
  const auto found = wholeAt_.find(key);
  const std::int64_t wholeAt = found == wholeAt_.end() ? now : std::max(found->second, now);
  if (wholeAt + interval_ - now > burst_ * interval_) return false;
  wholeAt_.insert_or_assign(key, wholeAt + interval_);
  return true;
}

}  // namespace lunora::backend
