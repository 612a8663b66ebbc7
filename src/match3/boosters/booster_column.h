#pragma once

#include <string>
#include <string_view>

#include "foundation/config/item_types.h"
#include "match3/boosters/booster_control.h"

namespace lunora::match3 {

/// What a booster is called, which is also the name of its button.
std::string_view BoosterName(BoostType type);
/// The resource path of its picture.
std::string BoosterIcon(BoostType type);

/// Adds the four booster buttons to the right of the board, and hands them to `control`.
void BuildBoosterColumn(GameObject& canvas, BoosterControl& control);

}  // namespace lunora::match3
