#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/config/item_types.h"

namespace lunora::match3 {

class BoosterItem;
class Item;

/// Knows which of the level's boosters is armed, and spends it on the piece that is pressed.
class BoosterControl : public Component {
 public:
  std::vector<Ref<BoosterItem>> InGameBoosts;

  /// Empty while none is armed.
  Ref<BoosterItem> ActivatedBoost() const { return activatedBoost_; }
  /// Arms `booster` and locks the rest, or with none unlocks all. The shuffle fires at once, unless
  /// a turn is under way, and never stays armed.
  void SetActivatedBoost(Ref<BoosterItem> booster);
  void LockBoosts();
  void UnLockBoosts();

  /// Spends the armed booster on `piece`. False if it is an ordinary press after all.
  bool UseOn(Item& piece);

  /// Adds `count` boosters of `type` to the player record, and to their button.
  void Credit(BoostType type, int count);

 private:
  void SpendArmed();

  Ref<BoosterItem> activatedBoost_;
};

}  // namespace lunora::match3
