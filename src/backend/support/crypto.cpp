/*
 * Wraps OpenSSL's digests, random bytes and comparison for callers that work with text; a digest
 * or random draw that fails throws rather than give a weak result.
 */
#include "backend/support/crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cctype>
#include <span>
#include <stdexcept>

namespace lunora::backend {
namespace {

std::string DigestHex(const EVP_MD* kind, std::string_view text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned size = 0;
  if (!EVP_Digest(text.data(), text.size(), digest.data(), &size, kind, nullptr)) {
    throw std::runtime_error("hashing failed");
  }
  // Only the first `size` bytes are the digest: 16 for MD5, giving 32 characters, and 32 for
  // SHA-256, giving 64.
  return fmt::format("{:02x}", fmt::join(std::span(digest).first(size), ""));
}

}  // namespace

std::string RandomText(std::size_t length) {
  std::string text;
  // 62 of the 256 byte values pass, so a character takes about four draws.
  while (text.size() < length) {
    unsigned char byte = 0;
    if (RAND_bytes(&byte, 1) != 1) throw std::runtime_error("no randomness is available");
    // Passing over the other bytes keeps every character equally likely.
    if (isascii(byte) && std::isalnum(byte)) text += static_cast<char>(byte);
  }
  return text;
}

std::string Md5Hex(std::string_view text) {
  return DigestHex(EVP_md5(), text);
}

std::string Sha256Hex(std::string_view text) {
  return DigestHex(EVP_sha256(), text);
}

bool SecretsEqual(std::string_view a, std::string_view b) {
  // The sizes must match first, as CRYPTO_memcmp reads a.size() bytes from both.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace lunora::backend
