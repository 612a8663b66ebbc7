/*
 * Builds the reward structures from JSON objects. The larger readers pass their nested lists to
 * ReadBonusReward and ReadFurnitureReward, which both take amounts from ReadAmount, so the choice
 * of key is made in one place.
 */
#include "foundation/config/reward_json.h"

namespace lunora::inline foundation {
namespace {

using namespace JsonRead;

int ReadAmount(const Json& object) {
  // "quantity" wins when both keys are there: 3 beside a "value" of 5 gives 3, and with neither
  // the amount is 0. The fallback is an argument and is evaluated first, so "value" is read even
  // when "quantity" is present.
  return GetOr(object, "quantity", GetOr<int>(object, "value"));
}

}  // namespace

BonusReward ReadBonusReward(const Json& object) {
  return {.typePlay = GetOr<RewardGroupType>(object, "typePlay"),
          .typeItem = GetOr<int>(object, "typeItem"),
          .value = ReadAmount(object)};
}

FurnitureReward ReadFurnitureReward(const Json& object) {
  return {.level = GetOr<int>(object, "level"),
          .furnitureId = GetOr<std::string>(object, "furnitureId"),
          .value = ReadAmount(object)};
}

RankReward ReadRankReward(const Json& object) {
  return {.type = GetOr<std::string>(object, "type"),
          .top = GetOr<int>(object, "top"),
          .gold = GetOr<int>(object, "gold"),
          .item = ListOrEmpty(object, "item", ReadBonusReward)};
}

DailyRewardPack ReadDailyRewardPack(const Json& object) {
  return {.gold = GetOr<int>(object, "gold"),
          .heart = GetOr<int>(object, "heart"),
          .furnitureId = GetOr<std::string>(object, "furnitureId"),
          .item = ListOrEmpty(object, "item", ReadBonusReward)};
}

IAPPlan ReadIAPPlan(const Json& object) {
  return {.name = GetOr<std::string>(object, "name"),
          .iapId = GetOr<std::string>(object, "iapId"),
          .price = GetOr<float>(object, "price"),
          .gold = GetOr<int>(object, "gold"),
          .item = ListOrEmpty(object, "item", ReadBonusReward),
          .furniture = ListOrEmpty(object, "furniture", ReadFurnitureReward)};
}

Json ParseEmbeddedJson(std::string text) {
  // Dropping every backslash undoes any depth of escaping in one pass, so the quotes are plain
  // again before Parse sees them.
  std::erase(text, '\\');
  return Parse(text);
}

}  // namespace lunora::inline foundation
