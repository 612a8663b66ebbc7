/*
 * Sells products from a catalogue in the resources, with a sheet for the question and a JSON file
 * for what is bought but not yet confirmed. Buy shows the sheet and returns; the answer arrives
 * later and ends in exactly one of the two callbacks. A bought item stays in the file, and so in
 * Pending, across restarts until Confirm removes it.
 */
#include "platform/store/test_store.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <random>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/device/storage.h"
#include "engine/resources/resources.h"
#include "platform/store/purchase_sheet.h"

namespace lunora::inline engine {

// The conversions must live in the namespace of Product and Purchase, where the JSON library looks
// them up.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Product, id, title, price)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Purchase, productId, transactionId)

}  // namespace lunora::inline engine

namespace lunora::platform {
namespace {

constexpr char kCatalogue[] = "Store/products.json";

std::filesystem::path PendingFile() {
  return Service<Storage>().DataFolder() / "pending-purchases.json";
}

template <class T>
std::vector<T> ReadList(const std::optional<std::string>& text) {
  try {
    // No text counts as an empty list. One malformed entry or missing key throws, and the whole
    // list then comes back empty.
    return nlohmann::json::parse(text.value_or("[]")).get<std::vector<T>>();
  } catch (const nlohmann::json::exception& error) {
    Log::Error("The store cannot read one of its lists: {}", error.what());
    return {};
  }
}

bool WritePending(const std::vector<Purchase>& pending) {
  return Service<Storage>().Write(PendingFile(), nlohmann::json(pending).dump());
}

/// Not from the game's generator, which gives the same numbers again for the same seed.
std::string NewTransactionId() {
  std::random_device entropy;
  return fmt::format("TEST.{:08X}{:08X}", entropy(), entropy());
}

}  // namespace

const std::vector<Product>& TestStore::Products() {
  if (!products_) products_ = ReadList<Product>(Resources::Text(kCatalogue));
  return *products_;
}

void TestStore::Buy(const std::string& productId, OnComplete onComplete, OnFailed onFailed) {
  const Product* product = FindProduct(productId);
  // One sheet at a time: a second request while one is open fails at once, without a transaction
  // id.
  if (!product || sheet_)
    return onFailed({.productId = productId}, PurchaseFailureReason::ProductUnavailable);

  sheet_ = ShowPurchaseSheet(*product, [=, this](bool buy) {
    // Cleared before either callback runs, so that a callback can start another purchase. The
    // handler uses `this`, so the store must outlive the sheet.
    std::exchange(sheet_, nullptr)->Destroy();
    if (!buy) return onFailed({.productId = productId}, PurchaseFailureReason::UserCancelled);
    // Numbered before it is written down, so that a failure can name it.
    const Purchase purchase{productId, NewTransactionId()};
    // Written to the file before success is reported, so a game killed during onComplete still
    // finds the purchase in Pending.
    Charge(purchase) ? onComplete(purchase) : onFailed(purchase, PurchaseFailureReason::Unknown);
  });
}

std::vector<Purchase> TestStore::Pending() const {
  return ReadList<Purchase>(Service<Storage>().Read(PendingFile()));
}

bool TestStore::Confirm(const std::string& transactionId) {
  std::vector<Purchase> pending = Pending();
  // An unknown id removes nothing and still gives true if the write succeeds, so confirming twice
  // does no harm.
  std::erase_if(pending, [&](const Purchase& paid) { return paid.transactionId == transactionId; });
  return WritePending(pending);
}

bool TestStore::Charge(const Purchase& purchase) {
  std::vector<Purchase> pending = Pending();
  pending.push_back(purchase);
  return WritePending(pending);
}

}  // namespace lunora::platform
