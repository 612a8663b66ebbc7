#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lunora::inline engine {

/// Something that the store sells. Its texts are ready to be shown.
struct Product {
  std::string id;
  /// Ends with the app's name in brackets.
  std::string title;
  std::string price;
};

/// A product that has been paid for, or that the store tried to charge for.
struct Purchase {
  std::string productId;
  /// Empty for an attempt that the store never numbered, such as a cancelled one.
  std::string transactionId;
};

enum class PurchaseFailureReason { UserCancelled, ProductUnavailable, Unknown };

/// The device's store. A purchase stays pending, across runs, until the game confirms it.
class Store {
 public:
  using OnComplete = std::function<void(const Purchase&)>;
  using OnFailed = std::function<void(const Purchase& attempt, PurchaseFailureReason)>;

  virtual ~Store() = default;

  virtual const std::vector<Product>& Products() = 0;
  /// Lets the player pay. Exactly one of the callbacks runs.
  virtual void Buy(const std::string& productId, OnComplete onComplete, OnFailed onFailed) = 0;
  virtual std::vector<Purchase> Pending() const = 0;
  /// Tells the store that the player has got what was paid for. False when it could not note that.
  virtual bool Confirm(const std::string& transactionId) = 0;

  /// Null when the store does not sell it.
  const Product* FindProduct(std::string_view id) {
    for (const Product& product : Products()) {
      if (product.id == id) return &product;
    }
    return nullptr;
  }
};

}  // namespace lunora::inline engine
