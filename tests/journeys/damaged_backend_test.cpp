/*
 * Damages the built-in back-end's databases and signing keys one at a time, and checks that the
 * game still starts and logs in. The undamaged database is read after a clean quit, so that one
 * case can cut it in half. Each round writes the damage while the game is down, launches, quits,
 * and looks for the file that was set aside.
 */
#include <fstream>
#include <sstream>

#include "engine/scene/scenes.h"
#include "foundation/player/user_data_manager.h"
#include "journeys/journey.h"

namespace lunora::playtest {
namespace {

namespace fs = std::filesystem;

// Binary, so that bytes compare exactly; a file that cannot be opened gives an empty string.
std::string Content(const fs::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

/// The files in `folder` whose names begin with `prefix`.
std::vector<fs::path> Named(const fs::path& folder, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
  }
  return found;
}

using DamagedBackendFiles = Journey;

TEST_F(DamagedBackendFiles, AreSetAsideAndTheBuiltInBackEndStartsAfresh) {
  const fs::path backend = options.data / "backend";
  GoHome();
  Player().Quit();
  const std::string database = Content(backend / "production.sqlite");
  // Leaves more than 2048 bytes in the half, enough to keep SQLite's 100-byte header, so that it
  // still passes for a database at first sight.
  ASSERT_GT(database.size(), 4096u);

  const struct {
    const char* file;
    std::string damage;
  } cases[] = {
      {"production.sqlite", "not a database at all"},
      {"production.sqlite", database.substr(0, database.size() / 2)},
      {"development.sqlite", std::string(8192, '\xff')},
      {"signing-keys.json", "{\"production\": "},
      {"signing-keys.json", "{\"production\": 5, \"development\": []}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // The temporary stream closes at the end of this statement, so the damage is on disk before
    // the launch.
    std::ofstream(backend / c.file, std::ios::binary | std::ios::trunc) << c.damage;
    Player().Launch();
    GoHome();
    EXPECT_EQ(Scenes::CurrentName(), "Main");
    EXPECT_TRUE(UserDataManager::Instance()->IsLogin());
    Player().Quit();

    const std::vector<fs::path> aside = Named(backend, std::string(c.file) + ".damaged-");
    ASSERT_FALSE(aside.empty());
    EXPECT_TRUE(std::ranges::any_of(aside, [&](const fs::path& f) {
      return Content(f) == c.damage;
    })) << "the damaged file is kept";
    // Several cases damage the same file, and a copy left from one could satisfy the next.
    for (const fs::path& file : aside) fs::remove(file);
  }
}

}  // namespace
}  // namespace lunora::playtest
