#pragma once

#include <string_view>

#include "foundation/config/rewards.h"
#include "foundation/util/json_read.h"

// Rewards from JSON. An amount is "quantity" on the back-end and "value" in the game's own files,
// and either is read. A missing key leaves its default; anything of the wrong type throws.
namespace lunora::inline foundation {

BonusReward ReadBonusReward(const JsonRead::Json& object);
FurnitureReward ReadFurnitureReward(const JsonRead::Json& object);
RankReward ReadRankReward(const JsonRead::Json& object);
DailyRewardPack ReadDailyRewardPack(const JsonRead::Json& object);
IAPPlan ReadIAPPlan(const JsonRead::Json& object);

/// A document that the back-end has put into a string, where it may be escaped more than once.
JsonRead::Json ParseEmbeddedJson(std::string text);

}  // namespace lunora::inline foundation
