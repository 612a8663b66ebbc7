#pragma once

#include <map>
#include <string>
#include <string_view>

namespace lunora::inline foundation {

/// Where one bundle is on the host, and the hash that its bytes must have.
struct BundleEntry {
  std::string file;
  std::string sha256;
};

/// The bundles on offer, by label.
using BundleCatalog = std::map<std::string, BundleEntry, std::less<>>;

/// Reads the host's catalogue, or throws. An entry that is unreadable, or whose file is anything
/// but a plain name, is logged and left out.
BundleCatalog ReadBundleCatalog(std::string_view text);

/// The SHA-256 of `bytes` in lower-case hexadecimal.
std::string Sha256(std::string_view bytes);

}  // namespace lunora::inline foundation
