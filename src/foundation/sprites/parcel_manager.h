#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/device/http_client.h"
#include "engine/resources/sprite_sheet.h"
#include "foundation/frame/singleton.h"
#include "foundation/sprites/bundle_catalog.h"

namespace lunora::inline foundation {

/// Gets the downloadable sprite bundles: from the device when its copy is the one in the host's
/// catalogue, else from the host, and failing that from whatever whole copy the device has.
class ParcelManager : public PersistentSingleton<ParcelManager> {
 public:
  using Sprites = std::optional<SpriteSheet>;

  /// The host's catalogue has been read.
  bool loaded = false;
  /// How far the oldest download has come, from 0 to 1.
  Signal<float> Progress;

  /// Asks the host for its catalogue. A failure is logged and leaves `loaded` as it was.
  Routine LoadCatalog();

  /// The sprites that carry `label`, by name; nothing, and a log line, when they cannot be had.
  Task<Sprites> GetListSprite(std::string label);

  /// The same for a sheet of icons, which is a bundle like any other.
  Task<Sprites> GetSpriteSheet(std::string label) { return GetListSprite(std::move(label)); }

  /// Notes which of the catalogue's files hold the levels and the first two chapters.
  void LoadLocation();

  /// The bundle noted under `label` whose file's name holds `key`, or that is at `index`. It is
  /// kept until it is released.
  Task<Sprites> GetAssetAsync(std::string label, std::string key);
  Routine GetAssetAsync(std::string label, size_t index, std::function<void(Sprites)> callback);
  void ReleaseAsset(const std::string& label, size_t index);

 private:
  Task<Sprites> Download(std::string label, BundleEntry entry);
  Routine IEReportProgress();

  BundleCatalog catalog_;
  std::deque<std::shared_ptr<const HttpTransfer>> handles_;
  RoutineHandle progressRoutine_;
  std::map<std::string, std::vector<std::string>> assetLocation_;
  std::map<std::string, SpriteSheet> loadedAssets_;
};

}  // namespace lunora::inline foundation
