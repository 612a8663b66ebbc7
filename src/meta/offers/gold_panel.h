#pragma once

#include <functional>
#include <string>

#include "engine/ui/image.h"
#include "online/store/iap_item.h"

namespace lunora::meta {

/// The card of one gold pack.
class GoldItem : public Component {
 public:
  Ref<online::IAPItem> iapItem;
  Ref<Label> amount;
  Ref<Image> iconImg;

  void Init(const std::string& productId);
};

/// The shop's gold tab: the store's gold packs, and beside them gold for an ad while that is to be
/// had.
class GoldPanel : public Component {
 public:
  /// Makes the card for a product.
  std::function<GoldItem&(const std::string& productId)> offerSample;
  Ref<GameObject> scrollRect;

 private:
  void OnEnable() override;
  void Start() override;
};

}  // namespace lunora::meta
