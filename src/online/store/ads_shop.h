#pragma once

#include "engine/ui/label.h"

namespace lunora::online {

/// The shop's card that pays gold for watching an ad, a few times a day.
class AdsShop : public Component {
 public:
  Ref<Label> textRewardLeft;
  Ref<Label> amountGold;

  static int ClaimsLeft();

  void OnAdsShopRewardsClicked();

 private:
  void Awake() override { TextUpdate(); }
  void TextUpdate();
  void ClaimReward();
};

}  // namespace lunora::online
