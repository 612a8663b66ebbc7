/*
 * Runs preferences, resources and the analytics file against a real temporary folder, provoking
 * failed writes and damaged files. The tests read the files back through `Storage` or the file
 * system, so they see what reached the disk and not only what is held in memory.
 */
#include <fstream>

#include "engine/resources/prefs.h"
#include "engine/resources/resources.h"
#include "platform/desktop/analytics_file.h"
#include "platform/desktop/system_clock.h"
#include "support/engine_test.h"

namespace lunora::platform {
namespace {

namespace fs = std::filesystem;

struct Files : EngineTest {
  Storage& storage = Service<Storage>();
  const fs::path preferences = folder.Path() / "preferences.json";
};

TEST_F(Files, AFailedWriteLeavesTheOldFileWholeAndIsTriedAgain) {
  Prefs::SetInt("key", 1);
  Frame();
  const auto before = storage.Read(preferences);
  EXPECT_EQ(fs::status(preferences).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  // On Linux a write to /dev/full fails for lack of space. The link takes the place of the
  // temporary file, so the save fails before the old file is touched.
  fs::create_symlink("/dev/full", preferences.string() + ".new");
  Prefs::SetInt("key", 2);
  EXPECT_FALSE(Prefs::Save());
  EXPECT_EQ(storage.Read(preferences), before);
  // No value is set again here: the failed save must have kept the change pending and cleared the
  // link out of the way.
  EXPECT_TRUE(Prefs::Save());
  EXPECT_THAT(*storage.Read(preferences), testing::HasSubstr("2"));
}

TEST_F(Files, DamagedPreferencesAreSetAsideAndDamagedResourcesReadAsAbsent) {
  std::ofstream(preferences) << "{\"key\": 5";
  // The file lacks its closing brace, so the 5 in it is not used and the default comes back. The
  // damaged text is kept under another name.
  EXPECT_EQ(Prefs::GetInt("key", 7), 7);
  EXPECT_EQ(storage.Read(preferences.string() + ".damaged"), "{\"key\": 5");

  std::ofstream(folder.Path() / "sprites.json") << R"({"atlases": [{"size": [0, 0]}]})";
  Resources::Mount({folder.Path()});
  EXPECT_FALSE(Resources::LoadSprite("UI/panel"));
  EXPECT_FALSE(Resources::Text("level.txt"));
  EXPECT_THAT(Resources::Missing(), testing::ElementsAre("UI/panel", "level.txt"));
}

TEST_F(Files, TheAnalyticsFileKeepsItsNewestEventsWithinItsSize) {
  engine.Devices().Provide<Clock>(std::make_shared<SystemClock>());
  const fs::path file = folder.Path() / "events";
  AnalyticsFile analytics(file, 500);
  for (int i = 0; i < 100; ++i)
    analytics.LogEvent("level_start", {{"name", "a\"\xff"}, {"level_index", i}});
  // `file_size` throws if a file is absent, so this also shows that a full file was moved to
  // ".old".
  EXPECT_LE(fs::file_size(file) + fs::file_size(file.string() + ".old"), 1000u);
  EXPECT_THAT(*storage.Read(file), testing::EndsWith("\"level_index\":99}}\n"));
}

TEST(Loopback, IsNotFooledByLookAlikes) {
  for (const char* url : {"http://127.0.0.1:80/a", "http://localhost/", "http://[::1]:5/"}) {
    EXPECT_TRUE(IsLoopbackUrl(url)) << url;
  }
  // The first merely begins with the loopback address, and in the second "localhost" is the user
  // name before the real host.
  for (const char* url : {"http://127.0.0.1.game.invalid/", "http://localhost@game.invalid/",
                          "http://10.0.0.1/", ""}) {
    EXPECT_FALSE(IsLoopbackUrl(url)) << url;
  }
}

}  // namespace
}  // namespace lunora::platform
