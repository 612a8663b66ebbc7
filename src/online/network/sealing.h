#pragma once

#include <optional>
#include <string>
#include <string_view>

// Authenticated encryption of small texts, with AES-256-GCM.
namespace lunora::online {

inline constexpr std::size_t kSealingKeySize = 32;

/// Unguessable bytes, unlike those of the game's seeded generator.
std::string RandomBytes(std::size_t count);

/// A fresh nonce, the encrypted text and its tag.
std::string Seal(std::string_view key, std::string_view text);

/// Nothing when `sealed` has been changed or was made with another key.
std::optional<std::string> Unseal(std::string_view key, std::string_view sealed);

}  // namespace lunora::online
