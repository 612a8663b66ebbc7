#include "online/network/payment_signature.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/log.h"

namespace lunora::online {

std::string PaymentSignature(std::string_view path, std::string_view timestamp,
                             std::string_view body, std::string_view key) {
  std::string text = fmt::format(R"(POST:{}:{{"t":"{}"}}:{}:{})", path, timestamp, body, key);

  // Each character outside ASCII counts as one "?": its first byte, without those that continue it.
  std::erase_if(text, [](unsigned char byte) { return (byte & 0xC0) == 0x80; });
  std::ranges::replace_if(
      text, [](unsigned char byte) { return !isascii(byte); }, '?');

  std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
  if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    Log::Error("Exceptiopn : MD5 is not available");
    return {};
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace lunora::online
