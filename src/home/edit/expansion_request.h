#pragma once

#include <optional>

#include "engine/core/service.h"
#include "foundation/player/user_data_manager.h"

namespace lunora::home {

/// The expansion that the back-end has been asked for, as `Service<ExpansionRequest>()`: its answer
/// may come after expand mode, and even the scene, have ended.
struct ExpansionRequest {
  /// What it will cost if it is accepted; empty while no request is out.
  std::optional<int> cost;
};

/// The player's gold, less what is held for an expansion.
inline int SpendableGold() {
  return UserDataManager::Instance()->Gold() - Service<ExpansionRequest>().cost.value_or(0);
}

}  // namespace lunora::home
