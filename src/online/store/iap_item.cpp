/*
 * Shows one store product on a button and carries a press through the store to its reward. A press
 * asks the store to buy; a completed purchase is handed to `Purchases`, which deals with the
 * back-end, and a failed one is only logged and counted. `iapId`, set by `Init`, is what the
 * purchase, the logs and the analytics events go by, so it has to be set before a press.
 */
#include "online/store/iap_item.h"

#include "engine/core/log.h"
#include "foundation/popups/toast.h"
#include "online/analytics/beacon_manager.h"
#include "online/store/purchases.h"

namespace lunora::online {
namespace {

std::string_view ToString(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::UserCancelled:
      return "UserCancelled";
    case PurchaseFailureReason::ProductUnavailable:
      return "ProductUnavailable";
    case PurchaseFailureReason::Unknown:
      break;
  }
  return "Unknown";
}

}  // namespace

// "Gem Pack (Game)" has its bracket at 9, so the first 8 characters remain: "Gem Pack". The
// character before the bracket is dropped unseen, and a title that begins with a bracket stays
// whole.
std::string ShortTitle(const std::string& title) {
  const std::size_t bracket = title.find('(');
  return bracket == std::string::npos || bracket == 0 ? title : title.substr(0, bracket - 1);
}

// For a product that the store does not know, the button still takes the id.
void IAPItem::SetProductId(const std::string& id) {
  const Product* product = Service<Store>().FindProduct(id);
  Init(product ? *product : Product{.id = id});
}

void IAPItem::Init(const Product& product) {
  iapId = product.id;
  price->text = product.price;
  if (name && iapId.find("offer") != std::string::npos) name->text = ShortTitle(product.title);
}

void IAPItem::OnPurchaseClicked() {
  BeaconManager::PushEventBuyIAP(EVENT_TRACKING::iap_clicked, iapId);
  // The store may answer after the button is gone, so both callbacks test the reference first and
  // then do nothing.
  const Ref self(this);
  Service<Store>().Buy(
      iapId,
      [self](const Purchase& purchase) {
        if (self) self->OnPurchaseComplete(purchase);
      },
      [self](const Purchase& attempt, PurchaseFailureReason reason) {
        if (self) self->OnPurchaseFailed(attempt, reason);
      });
}

void IAPItem::OnPurchaseComplete(const Purchase& purchase) {
  Log::Warn("OnPurchased: Success buy {} with tracsactionID: {}", iapId, purchase.transactionId);
  Service<Purchases>().Deliver(purchase, purchaseComplete, [] {
    Toast::Show("Your purchase is safe. It will arrive when you next log in.");
  });
  // Sent without regard to how the delivery ends, so it counts completed payments and not granted
  // rewards.
  BeaconManager::PushEventBuyIAP(EVENT_TRACKING::iap_buy_complete, iapId);
}

void IAPItem::OnPurchaseFailed(const Purchase& attempt, PurchaseFailureReason reason) {
  Log::Info("{}", ToString(reason));
  Log::Info("ProductID : {} / TransactionID : {}", iapId, attempt.transactionId);
  Log::Warn("OnPurchaseFailed: FAIL. storeSpecificId: {}. PurchaseFailureReason: {}", iapId,
            ToString(reason));
  // Sent for failures of any reason, not just for a cancellation; the reason itself goes to the
  // log alone.
  BeaconManager::PushEventBuyIAP(EVENT_TRACKING::iap_cancel, iapId);
}

}  // namespace lunora::online
