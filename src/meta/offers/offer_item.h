#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "online/store/iap_item.h"

namespace lunora::meta {

/// One bundle, as a row of the offer tab or as the body of the offer popup: its gold, its rewards
/// in a few slots, and its buy button.
class OfferItem : public Component {
 public:
  /// Runs when a purchase has been granted, before the reward popup shows it.
  Action complete;
  Ref<online::IAPItem> iapItem;
  Ref<Label> gold;
  /// Each slot is a child of its tile.
  std::vector<Ref<Label>> rewardItems;
  /// Lies over the last slot, and is shown while that says "More".
  Ref<Button> moreButton;
  /// Makes one more tile with a slot, for the overflow list.
  std::function<Label&(GameObject& parent)> makeSlot;
  /// A sibling of the overflow list, if any, moved to point from it at the "More" slot.
  Ref<GameObject> overflowTail;

  /// `overflowCallback` shows or hides `container`, which rows may share.
  void Init(const std::string& productId, GameObject& container, Action overflowCallback);
  void OnClickMore();

 private:
  std::vector<std::string> overFlowList_;
  Ref<GameObject> overflowContainer_;
  Action overflowCallback_;
};

}  // namespace lunora::meta
