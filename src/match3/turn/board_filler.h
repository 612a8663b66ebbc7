#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/player/user_data.h"

namespace lunora::match3 {

class Item;
class ShuffleItem;

/// Puts pieces on the board: the first fill with the player's chosen bonuses, the refills of the
/// cascade, and the reshuffle. New pieces alone never make a match.
class BoardFiller : public Component {
 public:
  /// The bonuses that are still to be placed.
  std::vector<UserBonusData> bonusData;

  /// Fills the board. In the state `RegenLevel` it first whirls the plain pieces away, and returns
  /// to `Playing` when the new ones have arrived.
  void ReGenLevel();
  /// Drops new pieces into the empty cells that are open to the sky.
  void Refill();
  /// Starts a reshuffle, if the level is being played and no turn is under way. A board with no
  /// room for any move loses the level.
  void NoMatches();

 private:
  using Pieces = std::vector<Ref<Item>>;
  using Images = std::vector<Ref<ShuffleItem>>;

  Routine IEFill(bool reshuffle, Images images);
  Routine IERefill(Pieces fresh);
  Routine IEDealOut(Pieces fresh, Images images);
  void PlaceBonuses();
};

}  // namespace lunora::match3
