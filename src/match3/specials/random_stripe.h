/*
 * Draws one of the two stripe types: 0 gives horizontal, anything else vertical.
 */
#pragma once

#include "engine/core/random.h"
#include "foundation/config/item_types.h"

namespace lunora::match3 {

inline ItemsTypes RandomStripe() {
  return Random::Range(0, 2) == 0 ? ItemsTypes::HORIZONTAL_STRIPPED : ItemsTypes::VERTICAL_STRIPPED;
}

}  // namespace lunora::match3
