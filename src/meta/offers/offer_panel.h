#pragma once

#include <functional>
#include <string>

#include "meta/offers/offer_overlays.h"

namespace lunora::meta {

/// The shop's offer tab: a row for each bundle that both the back-end and the store know.
class OfferPanel : public Component {
 public:
  /// Makes the row for a product, still inactive.
  std::function<OfferItem&(const std::string& productId)> offerSample;
  OfferOverlays overlays;

 private:
  void Start() override;
  void OnDisable() override { overlays.Hide(); }
};

}  // namespace lunora::meta
