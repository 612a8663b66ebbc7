#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The bundles on the device. Each file begins with the hash of the rest, so that it can be
/// verified with no catalogue at hand, and is named by the game's own label, never by the host.
namespace lunora::inline foundation::BundleCache {

struct Bundle {
  std::string sha256;
  std::string bytes;
};

/// Nothing when it is not there. One that no longer matches its hash is discarded.
std::optional<Bundle> Read(std::string_view label);

void Write(std::string_view label, const Bundle& bundle);

}  // namespace lunora::inline foundation::BundleCache
