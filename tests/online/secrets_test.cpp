/*
 * Compares a payment signature with a known digest, and seals a text and tries to open it again.
 */
#include <gtest/gtest.h>

#include "online/network/payment_signature.h"
#include "online/network/sealing.h"

namespace lunora::online {
namespace {

TEST(PaymentSignature, MatchesMd5sumOfTheAsciiText) {
  EXPECT_EQ(PaymentSignature("lunora-home/payment/create", "17", R"({"iapId":"é-€"})", "key"),
            "55362f74d4106057dd4b36c6a7f5fd3b");
}

TEST(Sealing, OnlyTheWholeTextUnderItsOwnKeyOpens) {
  const std::string key = RandomBytes(kSealingKeySize);
  const std::string sealed = Seal(key, "a token");
  EXPECT_EQ(Unseal(key, sealed), "a token");
  // Sealing the same text twice must give different results.
  EXPECT_NE(Seal(key, "a token"), sealed);
  EXPECT_FALSE(Unseal(RandomBytes(kSealingKeySize), sealed));
  // Flips one bit at each position and cuts the text at each length, down to nothing; none of
  // these may open.
  for (std::size_t at = 0; at < sealed.size(); ++at) {
    std::string changed = sealed;
    changed[at] ^= 1;
    EXPECT_FALSE(Unseal(key, changed)) << at;
    EXPECT_FALSE(Unseal(key, sealed.substr(0, at))) << at;
  }
}

}  // namespace
}  // namespace lunora::online
