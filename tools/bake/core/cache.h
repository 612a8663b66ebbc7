#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace lunora::bake {

/// The SHA-256 of `bytes` in lower-case hexadecimal.
std::string Sha256(std::string_view bytes);

/// Keeps baked results on disk under the hash of their recipe: a text that holds everything the
/// result depends on. An entry never changes, so threads, presets and checkouts may share a cache.
class Cache {
 public:
  explicit Cache(std::filesystem::path folder);

  bool Has(std::string_view recipe) const;

  /// The result of `recipe`, for which `make` is called only if the cache lacks it.
  std::string Get(std::string_view recipe, const std::function<std::string()>& make) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace lunora::bake
