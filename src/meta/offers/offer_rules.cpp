/*
 * Turns the purchase plans into plain data for the shop. Products are told apart by words found in
 * their ids, and a plan's rewards become rich texts that show a sprite over a count. The heart
 * offer is treated apart: it stays out of the offer tab, its items get no slots, and the value of
 * its first item is shown as minutes by DescribeGold.
 */
#include "meta/offers/offer_rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/frame/game_statics.h"
#include "foundation/frame/sprite_asset.h"
#include "foundation/util/helper.h"
#include "foundation/util/utils.h"

namespace lunora::meta {
namespace {

constexpr char kMore[] = "<size=50><sprite name=\"exclamation\"></size>\nMore";

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string SlotText(std::string_view sprite, int count) {
  return fmt::format("<size=50><sprite name=\"{}\"></size>\n x{}", sprite, count);
}

}  // namespace

bool IsGoldPack(std::string_view iapId) {
  return iapId.starts_with("gold");
}

bool IsHalloween(std::string_view iapId) {
  return Contains(iapId, "halloween");
}

bool IsHalloweenDecoration(std::string_view iapId) {
  return Contains(iapId, "halloweendeco");
}

const IAPPlan* FindPlan(const std::vector<IAPPlan>& plans, std::string_view iapId) {
  const auto found = std::ranges::find(plans, iapId, &IAPPlan::iapId);
  // The pointer leads into `plans`, so it is good only while that vector lives and is not changed.
  return found == plans.end() ? nullptr : &*found;
}

std::vector<std::string> OfferTabProducts(const std::vector<IAPPlan>& plans) {
  std::vector<std::string> ids;
  for (const IAPPlan& plan : plans) {
    if (Contains(plan.iapId, "offer") && plan.iapId != GameStatics::HEART_OFFER) {
      ids.push_back(plan.iapId);
    }
  }
  // Stable, so both groups keep the order of the plans: offer_a, halloween_offer, offer_b becomes
  // halloween_offer, offer_a, offer_b.
  std::ranges::stable_partition(ids, IsHalloween);
  return ids;
}

RewardTexts DescribeRewards(const IAPPlan& plan, std::size_t slotCount) {
  RewardTexts texts;
  if (plan.iapId != GameStatics::HEART_OFFER) {
    for (const BonusReward& item : plan.item) {
      texts.slots.push_back(SlotText(Helper::RewardSprite(item), item.value));
    }
  }
  for (const FurnitureReward& furniture : plan.furniture) {
    const std::string icon = Utils::GetFurnImageName(
        furniture.furnitureId, GameStatics::DEF_COLOR_FURN, GameStatics::DEF_ROTATION_FURN);
    texts.slots.push_back(SlotText(icon, furniture.value));
  }

  if (texts.slots.size() > slotCount) {
    // `slotCount` must be at least 1, as the last slot gives way to "More". With 6 texts and 4
    // slots, texts 4 to 6 go to the overflow and three rewards stay in sight. The copy has to come
    // before the resize, which drops texts 5 and 6.
    texts.overflow.assign(texts.slots.begin() + slotCount - 1, texts.slots.end());
    texts.slots.resize(slotCount);
    texts.slots.back() = kMore;
  }
  return texts;
}

std::string DescribeGold(const IAPPlan& plan) {
  if (plan.iapId == GameStatics::HEART_OFFER && !plan.item.empty()) {
    return fmt::format("{} MINUTES", plan.item.front().value);
  }
  // A heart offer without items also gets here and is described by its gold, if it has some.
  if (plan.gold <= 0) return {};
  return fmt::format("<sprite name=\"{}\"> x{}", SpriteAsset::COIN, plan.gold);
}

}  // namespace lunora::meta
