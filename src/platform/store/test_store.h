#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/device/store.h"
#include "engine/scene/game_object.h"

namespace lunora::platform {

/// A stand-in for a real store, which charges nothing. It sells the products listed in the
/// resources, asks on a sheet over the game, and keeps pending purchases in a file.
class TestStore : public Store {
 public:
  const std::vector<Product>& Products() override;
  void Buy(const std::string& productId, OnComplete onComplete, OnFailed onFailed) override;
  std::vector<Purchase> Pending() const override;
  bool Confirm(const std::string& transactionId) override;

 private:
  /// False when the purchase could not be written down, and so is not made.
  bool Charge(const Purchase& purchase);

  std::optional<std::vector<Product>> products_;
  Ref<GameObject> sheet_;
};

}  // namespace lunora::platform
