#include <fstream>
#include <sstream>

#include "journeys/journey.h"

namespace lunora::playtest {
namespace {

namespace fs = std::filesystem;

using PrivateFiles = Journey;

TEST_F(PrivateFiles, EverythingInTheDataFolderIsForItsUserAlone) {
  // A folder made by hand, and a settings file, that anyone may read.
  WriteData("settings.json", "{}\n");
  fs::permissions(options.data, fs::perms(0755));
  fs::permissions(options.data / "settings.json", fs::perms(0644));
  GoHome();
  Player().Quit();

  for (const char* made : {"analytics.jsonl", "bundles", "backend", "filesuserdata.json"}) {
    EXPECT_TRUE(exists(options.data / made)) << made;
  }
  const auto isPrivate = [](const fs::path& path) {
    return (status(path).permissions() & (fs::perms::group_all | fs::perms::others_all)) ==
           fs::perms::none;
  };
  EXPECT_TRUE(isPrivate(options.data));
  for (const auto& entry : fs::recursive_directory_iterator(options.data)) {
    EXPECT_TRUE(isPrivate(entry.path())) << entry.path();
  }
  std::ostringstream settings;
  settings << std::ifstream(options.data / "settings.json").rdbuf();
  EXPECT_EQ(settings.str(), "{}\n") << "the player's own file is left as written";
}

}  // namespace
}  // namespace lunora::playtest
