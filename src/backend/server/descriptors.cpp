/*
 * Counts descriptors in two atomics that the whole process shares: how many are held, and the
 * share that Within may fill, unbounded until DescriptorsForConnections has run.
 */
#include "backend/server/descriptors.h"

#include <sys/resource.h>

#include <atomic>
#include <limits>

#include "backend/server/bounds.h"

namespace lunora::backend::server {
namespace {

std::atomic<std::size_t> held = 0;
std::atomic<std::size_t> share = std::numeric_limits<std::size_t>::max();

}  // namespace

std::size_t DescriptorsForConnections() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  if (limit.rlim_cur != limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) getrlimit(RLIMIT_NOFILE, &limit);
  }
  const auto descriptors = static_cast<std::size_t>(limit.rlim_cur);
  // Were the reserve 100, a limit of 1,000 would give 900 and a limit of 150 would give 75.
  share = descriptors > 2 * bounds::kReservedDescriptors
              ? descriptors - bounds::kReservedDescriptors
              : descriptors / 2;
  return share;
}

std::size_t DescriptorsHeld() {
  return held;
}

DescriptorHold::DescriptorHold() {
  ++held;
}

DescriptorHold::~DescriptorHold() {
  if (held_) --held;
}

std::optional<DescriptorHold> DescriptorHold::Within() {
  // A failed exchange reloads `now`, so the bound is tested again before another try.
  for (std::size_t now = held; now < share;) {
    if (held.compare_exchange_weak(now, now + 1)) return DescriptorHold(Counted{});
  }
  return std::nullopt;
}

}  // namespace lunora::backend::server
