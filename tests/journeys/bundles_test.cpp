/*
 * Checks which sprites are there after login, after a chapter is asked for, and when the host or
 * the device's copy is bad. LoadSeaside starts from an empty asset manager, so a sprite that it
 * finds has come from that very load; the bundle file in the data folder outlives the change.
 * Between loads the tests alter the address in Settings, or the bytes behind it, to decide where a
 * bundle can come from. The catalog test needs no game and reads its entries from text.
 */
#include "backend/backend.h"
#include "engine/device/storage.h"
#include "foundation/frame/settings.h"
#include "foundation/sprites/asset_manager.h"
#include "foundation/sprites/parcel_manager.h"
#include "journeys/at_home.h"
#include "platform/desktop/folders.h"

namespace lunora::playtest {
namespace {

namespace fs = std::filesystem;

class Bundles : public AtHome {
 protected:
  /// Loads the seaside chapter as a new run would, and tells whether its room sprites came.
  bool LoadSeaside() {
    // This replaces the service, so callers fetch AssetManager::Instance() again afterwards
    // instead of keeping an earlier reference.
    AssetManager& assets = Services::Current().Provide(std::make_shared<AssetManager>());
    ParcelManager::Instance()->Object().Destroy();
    Player().Frame();

    // Declared before the subscription whose handler writes to it, and connected before LoadAsset
    // so that the first event is recorded.
    std::vector<bool> events;
    const Subscription heard = assets.LoadEvent.Connect([&](bool on) { events.push_back(on); });
    assets.LoadAsset(2);
    Run("wait 1");
    // Exactly one start and one end, even when the sprites are expected not to come: a failed load
    // has to finish too.
    EXPECT_THAT(events, testing::ElementsAre(true, false));
    return assets.HasSprite("seaside.bed", "A", 2);
  }

  /// Moves the bundles to a host of the test's own, and gives the folder that it serves.
  fs::path ServeACopy() {
    const fs::path shipped = platform::ShippedResourceFolder();
    const fs::path resources = options.data / "host";
    create_directories(resources);
    for (const char* part : {"backend", "bundles", "GameConfig.json"}) {
      copy(shipped / part, resources / part, fs::copy_options::recursive);
    }
    // A member holds the host, so that it goes on serving after this function returns.
    host.emplace(backend::Options{.data = resources / "data", .resources = resources});
    Service<Settings>().bundles = host->Origin() + "/bundles/";
    return resources / "bundles";
  }

  fs::path Cached() const { return options.data / "bundles/furniture_chapter_2.bundle"; }

  std::optional<backend::Backend> host;
};

TEST_F(Bundles, ThemesComeAtLoginAndChaptersWhenAskedFor) {
  const AssetManager& assets = *AssetManager::Instance();
  EXPECT_TRUE(assets.FindIcon("halloween.pumpkins") && assets.FindIcon("mid_autumn.lanterns"));
  EXPECT_FALSE(assets.FindIcon("seaside.bed"));
  EXPECT_EQ(assets.GetSpriteBackgroundById("12.2"), assets.GetSpriteBackgroundById("1.2"));
  EXPECT_TRUE(LoadSeaside());
  EXPECT_TRUE(AssetManager::Instance()->FindIcon("seaside.bed"));
}

TEST_F(Bundles, TwoLoadsOfOneChapterDoNotCostAnotherItsSprites) {
  // Bundle ids count from 1: 2 is the seaside and 3 the library. The second load begins before the
  // first has had a frame to run.
  User().UserData.rooms.push_back({.chapterId = 2});
  AssetManager& assets = *AssetManager::Instance();
  assets.LoadAsset(AssetManager::kEverything);
  assets.LoadAsset(3);
  Run("wait 1");
  EXPECT_TRUE(assets.HasSprite("seaside.bed", "A", 1) && assets.HasSprite("library.bed", "A", 1));
}

TEST_F(Bundles, AWildChapterIdDoesNotHangTheLoad) {
  // An int that counts up to and including INT_MAX can never pass it.
  User().UserData.rooms.back().chapterId = INT_MAX;
  AssetManager::Instance()->LoadAsset(AssetManager::kEverything);
  Run("wait 1");
  EXPECT_TRUE(AssetManager::Instance()->HasSprite("seaside.bed", "A", 1));
}

TEST_F(Bundles, TheDevicesCopyServesWithoutTheHostUnlessItIsDamaged) {
  ASSERT_TRUE(LoadSeaside());
  // Keeps the working address for the last step; until then only the device's copy can supply the
  // chapter.
  const std::string reachable = std::exchange(Service<Settings>().bundles, "http://127.0.0.1:1/");
  EXPECT_TRUE(LoadSeaside());

  resize_file(Cached(), file_size(Cached()) - 1);
  EXPECT_FALSE(LoadSeaside());
  EXPECT_FALSE(exists(Cached()));

  Service<Settings>().bundles = reachable;
  EXPECT_TRUE(LoadSeaside());
}

TEST_F(Bundles, ADownloadThatDoesNotMatchItsHashIsNotKept) {
  const fs::path served = ServeACopy() / "furniture_chapter_2.bundle";
  std::string bytes = *Service<Storage>().Read(served);
  // Flipping one bit keeps the length, so only a check of the content can tell.
  bytes.back() ^= 1;
  WriteData(served, bytes);
  EXPECT_FALSE(LoadSeaside());
  EXPECT_FALSE(exists(Cached()));
}

TEST(BundleCatalog, LeavesOutEntriesThatLeadElsewhere) {
  const auto catalog = ReadBundleCatalog(R"({"bundles": [
      {"label": "up", "file": "../../filesuserdata.json", "sha256": "0"},
      {"label": "root", "file": "/etc/passwd", "sha256": "0"},
      {"label": "dots", "file": "..", "sha256": "0"},
      {"label": "unhashed", "file": "a.bundle"}, 7,
      {"label": "good", "file": "good.bundle", "sha256": "0"}]})");
  EXPECT_THAT(catalog, testing::ElementsAre(testing::Key("good")));
}

}  // namespace
}  // namespace lunora::playtest
