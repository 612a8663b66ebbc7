/*
 * Lays out the booster shop and supplies what it sells. The panel is built once with blank titles,
 * icons and prices, and BoostShop::SetBoost writes them each time it is opened for a booster. The
 * buttons pass on only the index of their pack, so the shop itself works out the price and the
 * count.
 */
#include <fmt/format.h>

#include "engine/resources/resources.h"
#include "foundation/kit/window.h"
#include "match3/boosters/boost_shop.h"
#include "match3/boosters/booster_column.h"
#include "match3/menus/animation_manager.h"
#include "match3/menus/level_menus.h"

namespace lunora::match3 {
namespace {

// The order must follow the values of BoostType, since BoostShop looks a product up by that index.
// Swapping two rows would sell the wrong booster. Each price belongs to the count at the same
// index: five hammers cost 12 gems, against 15 if bought one by one.
std::vector<BoostProduct> Products() {
  constexpr std::array kCounts{1, 3, 5};
  const auto product = [&](BoostType type, std::string description, std::array<int, 3> prices) {
    return BoostProduct{std::string(BoosterName(type)), Resources::LoadSprite(BoosterIcon(type)),
                        std::move(description), kCounts, prices};
  };
  return {product(BoostType::Hammer, "Smashes any one piece, and costs no move.", {3, 8, 12}),
          product(BoostType::Magnet, "Pulls a whole column off the board.", {5, 13, 20}),
          product(BoostType::Cart, "Sweeps a whole row away.", {5, 13, 20}),
          product(BoostType::Shuffle, "Mixes the pieces up for a fresh start.", {2, 5, 8})};
}

void AddOption(BoostShop& shop, GameObject& panel, std::size_t index) {
  // Centres the three cards on the panel: indexes 0, 1 and 2 give -290, 0 and 290.
  const float x = (static_cast<float>(index) - 1) * 290;
  MyButton& button = Kit::PictureButton(panel, fmt::format("BuyBoost{}", index + 1), "UI/card",
                                        Place::At({x, -105}, {266, 330}));
  // The index is captured by value, as the parameter is gone by the time the button is pressed.
  // The shop is captured by reference and sits on the menu object.
  button.onClick.Connect(shop, [&shop, index] { shop.BuyBoost(index); });

  GameObject& card = button.Object();
  // Refers to the shop's own entry, so the widgets assigned below are the ones that SetBoost
  // fills.
  BoostShop::Option& option = shop.options[index];
  option.icon = Kit::Picture(card, "icon", "", Place::At({-22, 68}, {150, 150}));
  option.Count =
      Kit::Text(card, "Count", "", Place::At({62, 20}, {110, 70}), Lettering::Outlined(60));
  GameObject& tag =
      Kit::Picture(card, "Tag", "UI/button_green", Place::At({0, -88}, {226, 112})).Object();
  Kit::Picture(tag, "Gem", "Icons/gem", Place::At({-48, 9}, {76, 76}));
  option.Price = Kit::Text(tag, "Price", "", Place::At({38, 9}, {96, 70}),
                           Lettering::Outlined(54, Palette::DarkGreen));
}

}  // namespace

void BuildBoostShop(GameObject& canvas) {
  const LevelMenu menu = AddLevelMenu(canvas, "BoostShop", "", {1000, 800});
  // The shop has to share its object with the AnimationManager, because BuyBoost looks for the
  // manager there to take the payment.
  auto& shop = menu.manager.Object().Add<BoostShop>();
  shop.boostProducts = Products();
  shop.title = menu.title;
  Kit::CloseButton(menu.panel).onClick.Connect(menu.manager, &AnimationManager::CloseMenu);

  GameObject& about =
      Kit::Picture(menu.panel, "About", "UI/inset", Place::At({0, 195}, {846, 200})).Object();
  shop.icon = Kit::Picture(about, "icon", "", Place::At({-305, 0}, {160, 160}));
  shop.description = Kit::Text(about, "description", "", Place::At({95, 0}, {590, 160}),
                               Lettering::Ink(46).Wrapped().Aligned(Anchor::Left));
  for (std::size_t i = 0; i < shop.options.size(); ++i) AddOption(shop, menu.panel, i);
  shop.gems = Kit::Counter(menu.panel, "gems", "Icons/gem", Place::At({10, -372}, {240, 84}));
}

}  // namespace lunora::match3
