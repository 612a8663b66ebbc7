#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/device/store.h"
#include "engine/ui/label.h"

namespace lunora::online {

/// The button that buys one product: it shows the store's price and title, and has the back-end
/// turn a completed purchase into its reward.
class IAPItem : public Component {
 public:
  Ref<Label> price;
  /// Shows an offer's title; may be absent.
  Ref<Label> name;
  std::string iapId;
  /// Runs once the purchase has been granted, which this button need not live to see.
  Action purchaseComplete;

  /// Shows the store's product `id`, if it has one.
  void SetProductId(const std::string& id);
  void Init(const Product& product);

  void OnPurchaseClicked();
  void OnPurchaseComplete(const Purchase& purchase);
  void OnPurchaseFailed(const Purchase& attempt, PurchaseFailureReason reason);
};

/// A store's title without the blank and the bracketed app name that end it.
std::string ShortTitle(const std::string& title);

}  // namespace lunora::online
