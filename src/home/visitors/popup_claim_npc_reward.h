#pragma once

#include "foundation/popups/popups.h"

namespace lunora::inline engine {
class Label;
}

namespace lunora::home {

/// Hands over a visitor's gift of gold, or three times as much for watching an ad.
class PopupClaimNPCReward : public Popup<PopupClaimNPCReward> {
 public:
  static constexpr PopupTemplate kTemplate{"Prefabs/Popups/PopupClaimNPCReward", PopupCanvas::Four};
  static constexpr int kAdMultiplier = 3;

  Ref<Label> _textGold;

  void InitUI();
  void OnClaimClicked() { ClaimGift(gold_); }
  void OnAdsButtonClicked();
  /// Pays `gold` and closes the popup; once for each showing.
  void ClaimGift(int gold);

 private:
  int gold_ = 0;
  bool isClaimed_ = false;
};

void BuildPopupClaimNPCReward(GameObject& object);

}  // namespace lunora::home
