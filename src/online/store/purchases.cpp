/*
 * Takes a paid purchase through the back-end, the saved record and the store, in that order. The
 * list in the player's record tells which rewards are already granted, and `inFlight_` which
 * requests still wait for an answer, so a purchase that is delivered again is neither asked for
 * nor granted twice.
 */
#include "online/store/purchases.h"

#include <algorithm>

#include "foundation/player/user_data_manager.h"
#include "online/network/network_manager.h"
#include "online/record/server_record.h"

namespace lunora::online {
namespace {

std::vector<std::string>& Granted() {
  return UserDataManager::Instance()->UserData.grantedPayments;
}

// The order matters: were the store to let go before the save was written, a crash between the two
// would lose the reward. If either step fails, the id stays listed, and the next delivery only
// settles it.
void Settle(const std::string& transactionId) {
  if (ServerRecord::Instance()->Save() && Service<Store>().Confirm(transactionId)) {
    std::erase(Granted(), transactionId);
  }
}

}  // namespace

void Purchases::Deliver(const Purchase& purchase, Action onGranted, Action onFail) {
  const std::string id = purchase.transactionId;
  // Neither callback runs on this path, nor for a purchase whose request is still in flight.
  if (std::ranges::count(Granted(), id) > 0) return Settle(id);
  if (!inFlight_.insert(id).second) return;

  const Action granted = [this, id, onGranted] {
    inFlight_.erase(id);
    Settle(id);
    if (onGranted) onGranted();
  };
  const Action failed = [this, id, onFail] {
    inFlight_.erase(id);
    if (onFail) onFail();
  };
  NetworkManager::Instance()->CallAPICreatePayment(id, purchase.productId, granted, failed);
}

void Purchases::DeliverPending() {
  const std::vector<Purchase> pending = Service<Store>().Pending();
  // An id that the store no longer holds cannot be delivered again, so its mark has done its work.
  // This also clears ids whose removal was not saved before the game ended.
  std::erase_if(Granted(), [&pending](const std::string& id) {
    return std::ranges::count(pending, id, &Purchase::transactionId) == 0;
  });
  for (const Purchase& purchase : pending) Deliver(purchase, {}, {});
}

}  // namespace lunora::online
