#include <fmt/format.h>

#include "backend/endpoints/endpoints.h"
#include "backend/support/crypto.h"

namespace lunora::backend {
namespace {

/// A payment's row, besides its id and its reward.
constexpr std::int64_t kPaymentRowBytes = 128;

/// Signatures are taken over ASCII, in which any other character of UTF-8 counts as "?".
std::string ToAscii(std::string_view text) {
  constexpr unsigned char kFirstContinuationByte = 0x80;
  constexpr unsigned char kFirstLeadByte = 0xC0;
  std::string ascii;
  for (const unsigned char byte : text) {
    if (byte < kFirstContinuationByte) ascii += static_cast<char>(byte);
    if (byte >= kFirstLeadByte) ascii += '?';
  }
  return ascii;
}

/// The timestamp's age is not checked: a device's clock may be wrong, and a replayed payment only
/// gets its first reply again.
void CheckSignature(const Call& call) {
  const bool production = call.environment.isProduction;
  const std::string text =
      fmt::format(R"(POST:{}lunora-home/payment/create:{{"t":"{}"}}:{}:{})",
                  production ? "" : "api/", call.request.Parameter("t"), call.request.body,
                  production ? call.keys.production : call.keys.development);
  if (!SecretsEqual(Md5Hex(ToAscii(text)), call.request.signature)) {
    throw ApiError(Status::Forbidden, "Wrong signature");
  }
}

}  // namespace

/// Records the purchase and says what it grants. The game does the granting.
Json CreatePayment(const Call& call) {
  CheckSignature(call);
  const Fields body = call.Body();
  const std::string paymentId = body.Id("paymentId");
  const auto product = call.configuration.purchaseRewards.find(body.Id("iapId"));
  if (product == call.configuration.purchaseRewards.end()) {
    throw ApiError(Status::NotFound, "There is no such product");
  }
  const std::string reward = product->second.dump();
  const Json recorded = call.db.Row(
      "SELECT 1 AS paid FROM payments WHERE userId = ? AND paymentId = ?", call.userId, paymentId);
  // A game that is refused keeps the purchase, and sends it again after its next login.
  if (recorded.is_null()) {
    call.store.Reserve(std::ssize(paymentId) + std::ssize(reward) + kPaymentRowBytes,
                       "The server is full, so it records no new purchase for now");
  }
  call.db.Run("INSERT INTO payments VALUES (?, ?, ?, ?, ?) ON CONFLICT DO NOTHING", call.userId,
              paymentId, product->first, body.Int64("paymentTime"), reward);
  return call.db.Row(
      "SELECT paymentId, iapId, reward FROM payments WHERE userId = ? AND paymentId = ?",
      call.userId, paymentId);
}

}  // namespace lunora::backend
