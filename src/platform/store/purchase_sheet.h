#pragma once

#include <functional>

#include "engine/device/store.h"
#include "engine/scene/game_object.h"

namespace lunora::platform {

/// Puts the store's question over the game. `onAnswer` hears true for buy and false for cancel, and
/// removes the sheet.
GameObject& ShowPurchaseSheet(const Product& product, std::function<void(bool)> onAnswer);

}  // namespace lunora::platform
