/*
 * Turns the host's JSON catalogue into a map from label to file name and hash, and computes the
 * hash that bundle bytes are compared by.
 */
#include "foundation/sprites/bundle_catalog.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>
#include <cctype>
#include <stdexcept>

#include "engine/core/log.h"
#include "foundation/util/json_read.h"

namespace lunora::inline foundation {
namespace {

// The name is appended to the host's URL, so slashes and a leading dot are refused: "a-1.bundle"
// passes, "../a" does not.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name.front() != '.' && std::ranges::all_of(name, [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-' || c == '.';
  });
}

}  // namespace

BundleCatalog ReadBundleCatalog(std::string_view text) {
  using namespace JsonRead;
  const Json document = Parse(text);
  BundleCatalog catalog;
  for (const Json& listed : Array(document.at("bundles"))) {
    // The try is inside the loop so that a bad entry costs only itself; a missing "bundles" still
    // throws to the caller.
    try {
      BundleEntry entry{Get<std::string>(listed, "file"), Get<std::string>(listed, "sha256")};
      if (!IsPlainName(entry.file)) throw std::invalid_argument("its file is not a plain name");
      catalog.emplace(Get<std::string>(listed, "label"), std::move(entry));
    } catch (const std::exception& error) {
      Log::Error("An entry of the bundle catalogue is skipped: {}", error.what());
    }
  }
  return catalog;
}

std::string Sha256(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace lunora::inline foundation
