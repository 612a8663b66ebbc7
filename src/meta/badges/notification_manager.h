#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace lunora::meta {

/// Offers the player's record to the scene's badges, and has them look again when the wheel is spun
/// or the cheese changes.
class NotificationManager : public Component {
 public:
  static void ReCheckAll();

 private:
  void Awake() override;
  void Start() override;

  std::vector<Subscription> listeners_;
};

}  // namespace lunora::meta
