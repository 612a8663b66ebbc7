/*
 * Keeps each bundle in a file of its own: one line with the hash, then the raw bytes. Read hashes
 * the bytes again and compares before it hands them out, and removes a file that fails.
 */
#include "foundation/sprites/bundle_cache.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/device/storage.h"
#include "foundation/sprites/bundle_catalog.h"

namespace lunora::inline foundation::BundleCache {
namespace {

std::filesystem::path FileOf(std::string_view label) {
  return Service<Storage>().DataFolder() / "bundles" / fmt::format("{}.bundle", label);
}

}  // namespace

std::optional<Bundle> Read(std::string_view label) {
  const auto content = Service<Storage>().Read(FileOf(label));
  if (!content) return std::nullopt;
  // Only the first line break divides the file, as the bytes after it may contain line breaks too.
  if (const size_t lineEnd = content->find('\n'); lineEnd != std::string::npos) {
    Bundle bundle{content->substr(0, lineEnd), content->substr(lineEnd + 1)};
    if (Sha256(bundle.bytes) == bundle.sha256) return bundle;
  }
  Log::Warn("{} is damaged, and is discarded", FileOf(label).string());
  Service<Storage>().Remove(FileOf(label));
  return std::nullopt;
}

void Write(std::string_view label, const Bundle& bundle) {
  Service<Storage>().Write(FileOf(label), bundle.sha256 + '\n' + bundle.bytes);
}

}  // namespace lunora::inline foundation::BundleCache
