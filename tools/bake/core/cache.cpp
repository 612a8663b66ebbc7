/*
 * Names each cache entry after the format version and the hash of its recipe, and lets the file
 * system hold the entries. The only state in memory is the folder, so a lookup is a test for a
 * file.
 */
#include "bake/core/cache.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>
#include <utility>

#include "bake/core/files.h"

namespace lunora::bake {
namespace {

/// Raise this with any change to the bake that makes the same recipe give another result.
constexpr std::string_view kFormatVersion = "1";

std::string EntryName(std::string_view recipe) {
  return fmt::format("{}-{}", kFormatVersion, Sha256(recipe));
}

}  // namespace

std::string Sha256(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

Cache::Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

bool Cache::Has(std::string_view recipe) const {
  return std::filesystem::exists(folder_ / EntryName(recipe));
}

// If `make` throws, nothing is stored and the next call tries again. Two threads that miss
// together both call `make`, and the later one replaces the entry with its own result.
std::string Cache::Get(std::string_view recipe, const std::function<std::string()>& make) const {
  const std::filesystem::path entry = folder_ / EntryName(recipe);
  if (std::filesystem::exists(entry)) return ReadFile(entry);
  std::string result = make();
  WriteFile(entry, result);
  return result;
}

}  // namespace lunora::bake
