#pragma once

#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace lunora::match3 {

/// Reports the start, the win and the loss of a level. It must be enabled before the level's
/// controller is created, as that is when the level starts.
class EventsListener : public Component {
 public:
  /// Sends `event` with one parameter of the same name, which holds `level`.
  static void AnalyticsEvent(std::string_view event, int level);

 protected:
  void OnEnable() override;
  void OnDisable() override { subscriptions_.clear(); }

 private:
  std::vector<Subscription> subscriptions_;
};

}  // namespace lunora::match3
