/*
 * Fetches the catalogue, then bundles by label, choosing between device and host by comparing
 * hashes. A download is polled each frame, checked, unpacked and only then cached, while a single
 * routine works through the queue of transfers to raise Progress. On top of this, LoadLocation
 * maps labels to file names, and GetAssetAsync keeps the unpacked sheets in memory under those
 * names.
 */
#include "foundation/sprites/parcel_manager.h"

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "foundation/frame/settings.h"
#include "foundation/sprites/bundle_cache.h"
#include "foundation/sprites/parcel_labels.h"

namespace lunora::inline foundation {
namespace {

constexpr double kDownloadTimeoutSeconds = 120;
constexpr double kProgressInterval = 0.1;
constexpr float kLeastRunningProgress = 0.5f;

std::string UrlOf(std::string_view file) {
  const std::string& host = Service<Settings>().bundles;
  return fmt::format("{}{}{}", host, host.ends_with('/') ? "" : "/", file);
}

// Returns nothing instead of throwing, so that GetListSprite can still fall back on the device's
// copy.
ParcelManager::Sprites Unpack(std::string_view label, std::string_view bytes) {
  try {
    return ReadSpriteBundle(bytes);
  } catch (const std::exception& error) {
    Log::Error("The bundle {} cannot be read: {}", label, error.what());
    return std::nullopt;
  }
}

}  // namespace

Routine ParcelManager::LoadCatalog() {
  const HttpRequest request{.url = UrlOf("catalog.json")};
  const HttpResponse reply = co_await Http::Send(request);
  try {
    if (!reply.Ok()) throw std::runtime_error(reply.error);
    // Parsing throws before the assignment, so a bad reply leaves the previous catalogue in place.
    catalog_ = ReadBundleCatalog(reply.body);
    Log::Info("{}", request.url);
    loaded = true;
  } catch (const std::exception& error) {
    Log::Error("The bundle catalogue cannot be loaded: {}", error.what());
  }
}

Task<ParcelManager::Sprites> ParcelManager::GetListSprite(std::string label) {
  const auto cached = BundleCache::Read(label);
  const auto listed = catalog_.find(label);
  if (listed != catalog_.end() && (!cached || cached->sha256 != listed->second.sha256)) {
    // Copied because LoadCatalog may replace the map during the wait, which would invalidate the
    // iterator.
    const BundleEntry entry = listed->second;
    Sprites fresh = co_await Download(label, entry);
    if (fresh) co_return fresh;
  }
  if (cached) co_return Unpack(label, cached->bytes);
  Log::Warn("There is no bundle {} to be had", label);
  co_return std::nullopt;
}

Task<ParcelManager::Sprites> ParcelManager::Download(std::string label, BundleEntry entry) {
  const auto transfer =
      Http::Start({.url = UrlOf(entry.file), .timeoutSeconds = kDownloadTimeoutSeconds});
  handles_.push_back(transfer);
  // One routine serves the whole queue; a download begun while it runs only joins the back.
  if (!progressRoutine_.IsRunning()) progressRoutine_ = StartRoutine(IEReportProgress());
  while (!transfer->done) co_await NextFrame();

  const HttpResponse& reply = transfer->response;
  if (!reply.Ok() || Sha256(reply.body) != entry.sha256) {
    Log::Error("The bundle {} did not arrive: {}", label,
               reply.Ok() ? "it is damaged" : reply.error);
    co_return std::nullopt;
  }
  Sprites sprites = Unpack(label, reply.body);
  // Written only once it has unpacked, so an unreadable bundle does not replace the device's copy.
  if (sprites) BundleCache::Write(label, {entry.sha256, reply.body});
  co_return sprites;
}

Routine ParcelManager::IEReportProgress() {
  // Only this loop pops the queue, so front() stays valid across the waits while Download appends.
  for (; !handles_.empty(); handles_.pop_front()) {
    Progress(0);
    co_await Seconds(kProgressInterval);
    while (!handles_.front()->done) {
      // A transfer at 0.2 is reported as 0.5, and one at 0.8 as 0.8.
      Progress(std::max(handles_.front()->progress, kLeastRunningProgress));
      co_await Seconds(kProgressInterval);
    }
    Progress(1);
  }
}

void ParcelManager::LoadLocation() {
  using namespace ParcelLabels;
  const std::string labels[] = {LevelDefinition,
                                LevelText,
                                fmt::format(AssetChapter, 1),
                                fmt::format(AssetChapter, 2),
                                fmt::format(FurnitureChapter, 1),
                                fmt::format(FurnitureChapter, 2)};
  for (const std::string& label : labels) {
    // Labels the catalogue lacks are passed over, so LoadCatalog has to succeed first. Each label
    // gets one file, at index 0.
    if (catalog_.contains(label)) assetLocation_[label] = {catalog_[label].file};
  }
}

Task<ParcelManager::Sprites> ParcelManager::GetAssetAsync(std::string label, std::string key) {
  // A copy, so the loop does not depend on the map during the wait. An unknown label gives an
  // empty list, and so no sprites.
  const std::vector<std::string> locations = assetLocation_[label];
  for (const std::string& location : locations) {
    if (location.find(key) == std::string::npos) continue;
    if (loadedAssets_.contains(location)) co_return loadedAssets_[location];
    Sprites sprites = co_await GetListSprite(label);
    // A failure is not kept, so the next request tries again.
    if (sprites) loadedAssets_[location] = *sprites;
    co_return sprites;
  }
  co_return std::nullopt;
}

Routine ParcelManager::GetAssetAsync(std::string label, size_t index,
                                     std::function<void(Sprites)> callback) {
  const std::string location = assetLocation_[label].at(index);
  Sprites sprites = co_await GetAssetAsync(label, location);
  callback(std::move(sprites));
}

void ParcelManager::ReleaseAsset(const std::string& label, size_t index) {
  // Frees only the sheet in memory; the device's file stays for a later request. An index with no
  // file noted throws.
  loadedAssets_.erase(assetLocation_[label].at(index));
}

}  // namespace lunora::inline foundation
