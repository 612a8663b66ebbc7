#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/config/item_types.h"

namespace lunora::match3 {

/// A booster as the panel sells it, in three packs.
struct BoostProduct {
  static constexpr std::size_t kPacks = 3;

  std::string title;
  SpritePtr icon;
  std::string description;
  std::array<int, kPacks> count;
  std::array<int, kPacks> GemPrices;
};

/// The panel that sells boosters for gems during a level.
class BoostShop : public Component {
 public:
  struct Option {
    Ref<Image> icon;
    Ref<Label> Count;
    Ref<Label> Price;
  };

  /// By `BoostType`.
  std::vector<BoostProduct> boostProducts;
  Ref<Label> title;
  Ref<Image> icon;
  Ref<Label> description;
  /// How many gems the player has.
  Ref<Label> gems;
  std::array<Option, BoostProduct::kPacks> options;

  /// Shows the panel with the packs of `type`.
  void SetBoost(BoostType type);
  void BuyBoost(std::size_t option);

 private:
  const BoostProduct& Product() const;

  BoostType boostType_ = BoostType::Hammer;
};

/// Adds the panel, hidden, to `canvas`.
void BuildBoostShop(GameObject& canvas);

}  // namespace lunora::match3
