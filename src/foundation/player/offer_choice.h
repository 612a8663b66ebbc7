#pragma once

#include <span>
#include <string>

#include "foundation/config/rewards.h"

namespace lunora::inline foundation {

/// The store product to offer a player who comes home; empty for none.
std::string ChooseOffer(std::span<const IAPPlan> plans, bool lastLevelNotWon, int lives);

}  // namespace lunora::inline foundation
