#pragma once

#include "engine/ui/label.h"
#include "foundation/popups/popups.h"
#include "meta/offers/offer_overlays.h"

namespace lunora::meta {

/// Shows the one bundle that suits the player just now, when the home starts.
class PopupOffer : public Popup<PopupOffer> {
 public:
  static constexpr PopupTemplate kTemplate{"Prefabs/Popups/PopupOffer", PopupCanvas::Three};

  Ref<OfferItem> offerItem;
  Ref<Image> offerIcon;
  SpritePtr offerHeart;
  SpritePtr offerCoin;
  Ref<Label> title;
  /// Stands in for the slots, which the heart offer leaves empty.
  Ref<GameObject> heartCaption;
  OfferOverlays overlays;

  void InitUI();
  void Disappear(Action onClose = {}) override;

 private:
  void OnDisable() override;
};

void BuildPopupOffer(GameObject& object);

}  // namespace lunora::meta
