#pragma once

namespace lunora::inline foundation {

/// The kind of a board piece, and of a bonus chosen before a level. Saves hold the numbers.
enum class ItemsTypes {
  NONE,
  HORIZONTAL_STRIPPED,
  VERTICAL_STRIPPED,
  PAINTBOMB,
  RAINBOW,
  PLANE,
  INGREDIENT
};

/// The kind of a booster used during a level. In a reward, `All` stands for one of each.
enum class BoostType { Hammer, Magnet, Cart, Shuffle, All };

/// Whether `type` is a rocket, in either direction.
constexpr bool IsRocket(ItemsTypes type) {
  return type == ItemsTypes::HORIZONTAL_STRIPPED || type == ItemsTypes::VERTICAL_STRIPPED;
}

/// How many boosters of one kind a player has.
struct UserBoosterData {
  BoostType boostType = BoostType::Hammer;
  int num = 0;

  bool operator==(const UserBoosterData&) const = default;
};

}  // namespace lunora::inline foundation
