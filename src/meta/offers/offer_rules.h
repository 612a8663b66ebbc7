#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/rewards.h"

// What the shop's offers show, as plain data. A product's id says what kind it is.
namespace lunora::meta {

bool IsGoldPack(std::string_view iapId);
bool IsHalloween(std::string_view iapId);
/// The Halloween bundle of furniture, which comes with a picture of a room.
bool IsHalloweenDecoration(std::string_view iapId);

/// The first plan of that product, or null.
const IAPPlan* FindPlan(const std::vector<IAPPlan>& plans, std::string_view iapId);

/// The products of the offer tab, with the season's first.
std::vector<std::string> OfferTabProducts(const std::vector<IAPPlan>& plans);

/// A bundle's items and furniture as rich texts.
struct RewardTexts {
  /// When not all fit, the last slot says "More" and the rest overflow.
  std::vector<std::string> slots;
  std::vector<std::string> overflow;
};

RewardTexts DescribeRewards(const IAPPlan& plan, std::size_t slotCount);

/// The line above the slots; empty when there is nothing to say.
std::string DescribeGold(const IAPPlan& plan);

}  // namespace lunora::meta
