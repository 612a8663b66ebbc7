/*
 * Seals and opens short texts as one string laid out as nonce, encrypted text, tag. Seal draws a
 * nonce from RandomBytes and Unseal cuts the same three parts out again by their fixed sizes; both
 * hand the work to RunCipher, which differs between the directions only in when it touches the
 * tag. The key is not kept here and must hold kSealingKeySize bytes.
 */
#include "online/network/sealing.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace lunora::online {
namespace {

// This is GCM's default nonce length, so RunCipher sets no length on the context.
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

enum class Direction { Decrypt, Encrypt };

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

/// Encrypting fills `tag`, and decrypting checks it.
std::optional<std::string> RunCipher(Direction direction, std::string_view key,
                                     std::string_view nonce, std::string_view input,
                                     std::string& tag) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* cipher = owner.get();
  const bool encrypt = direction == Direction::Encrypt;
  // GCM adds no padding, so the output is exactly as long as the input.
  std::string output(input.size(), '\0');
  int written = 0;
  // The order matters: the expected tag must be set before the final step, which compares it,
  // while a new tag exists only after that step.
  const bool done =
      cipher &&
      EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce), encrypt) &&
      EVP_CipherUpdate(cipher, WritableBytes(output), &written, Bytes(input),
                       static_cast<int>(input.size())) &&
      (encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) > 0) &&
      EVP_CipherFinal_ex(cipher, WritableBytes(output) + written, &written) &&
      (!encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) > 0);
  // Text decrypted before a failed tag check is dropped here and does not reach the caller.
  return done ? std::optional(output) : std::nullopt;
}

}  // namespace

std::string RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(WritableBytes(bytes), static_cast<int>(count)) != 1) {
    throw std::runtime_error("no randomness is available");
  }
  return bytes;
}

std::string Seal(std::string_view key, std::string_view text) {
  // Each call needs its own nonce, as GCM loses its protection when one repeats under the same
  // key.
  const std::string nonce = RandomBytes(kNonceSize);
  std::string tag(kTagSize, '\0');
  const std::string encrypted = RunCipher(Direction::Encrypt, key, nonce, text, tag).value();
  // Five bytes of text give 12 + 5 + 16 = 33.
  return nonce + encrypted + tag;
}

std::optional<std::string> Unseal(std::string_view key, std::string_view sealed) {
  // Exactly 28 bytes is still valid: it is an empty text with its nonce and tag.
  if (sealed.size() < kNonceSize + kTagSize) return std::nullopt;
  // For 33 sealed bytes the tag starts at 17, which leaves 17 - 12 = 5 encrypted ones.
  const std::size_t tagStart = sealed.size() - kTagSize;
  std::string tag(sealed.substr(tagStart));
  return RunCipher(Direction::Decrypt, key, sealed.substr(0, kNonceSize),
                   sealed.substr(kNonceSize, tagStart - kNonceSize), tag);
}

}  // namespace lunora::online
