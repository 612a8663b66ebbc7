/*
 * Fills the booster shop for one kind of booster and sells its packs. SetBoost picks the kind, and
 * each later purchase goes by that choice.
 */
#include "match3/boosters/boost_shop.h"

#include <fmt/format.h>

#include "match3/boosters/booster_control.h"
#include "match3/global/init_script.h"
#include "match3/level/level_manager.h"
#include "match3/menus/animation_manager.h"

namespace lunora::match3 {

const BoostProduct& BoostShop::Product() const {
  // The list is indexed by the enumerator's value, and `at` throws for a kind that has no product.
  return boostProducts.at(static_cast<std::size_t>(boostType_));
}

void BoostShop::SetBoost(BoostType type) {
  boostType_ = type;
  const BoostProduct& product = Product();
  title->text = product.title;
  icon->sprite = product.icon;
  description->text = product.description;
  gems->text = std::to_string(Service<LevelCounters>().Gems);
  for (std::size_t i = 0; i < options.size(); ++i) {
    options[i].icon->sprite = product.icon;
    options[i].Count->text = fmt::format("x{}", product.count[i]);
    options[i].Price->text = std::to_string(product.GemPrices[i]);
  }
  Object().SetActive(true);
}

void BoostShop::BuyBoost(std::size_t option) {
  // Payment comes first: if it is refused, nothing is credited and the panel is left as it is.
  if (!Object().Get<AnimationManager>()->BuyBoost(Product().GemPrices.at(option))) return;
  LevelManager::THIS().boosters->Credit(boostType_, Product().count.at(option));
}

}  // namespace lunora::match3
