#pragma once

#include <set>
#include <string>

#include "engine/core/signal.h"
#include "engine/device/store.h"

namespace lunora::online {

/// Turns what was paid for into its reward exactly once, as `Service<Purchases>()`. The store keeps
/// a purchase pending until the reward is in the saved record, and the record names the purchase
/// until the store has let go of it; so the game may end at any step.
class Purchases {
 public:
  /// Has the back-end confirm `purchase`, then grants and saves it. After `onFail` it stays
  /// pending.
  void Deliver(const Purchase& purchase, Action onGranted, Action onFail);

  /// Delivers what earlier runs and failed requests have left.
  void DeliverPending();

 private:
  std::set<std::string> inFlight_;
};

}  // namespace lunora::online
