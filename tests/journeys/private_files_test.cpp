/*
 * Checks the permissions that a session leaves in the data folder, using real files and the modes
 * the file system reports. One test starts from a folder that is too open and expects it closed to
 * group and others; the other puts links in it and expects their targets to keep their modes.
 */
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

  // These must exist first, or the walk below could pass for want of anything to look at.
  for (const char* made : {"analytics.jsonl", "bundles", "backend", "filesuserdata.json"}) {
    EXPECT_TRUE(exists(options.data / made)) << made;
  }
  const auto isPrivate = [](const fs::path& path) {
    // Mode 0755 has 0055 in common with the mask and fails; 0700 has nothing in common with it and
    // passes.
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

TEST_F(PrivateFiles, WhatALinkInTheDataFolderReachesOutsideItIsLeftAsItIs) {
  // Files of the player's elsewhere, reached from the folder by a symbolic and by a hard link.
  const fs::path outside = options.data.parent_path() / "outside";
  create_directories(outside);
  WriteData("settings.json", "{}\n");
  for (const char* name : {"linked", "hard"}) {
    std::ofstream(outside / name) << name;
    fs::permissions(outside / name, fs::perms(0644));
  }
  // A change of mode through a symbolic link lands on its target, and a hard link is the outside
  // file itself under a second name. Either would let a plain walk over the folder alter a file
  // outside it.
  fs::create_symlink(outside / "linked", options.data / "linked");
  fs::create_hard_link(outside / "hard", options.data / "hard");
  GoHome();
  Player().Quit();

  for (const char* name : {"linked", "hard"}) {
    EXPECT_EQ(status(outside / name).permissions(), fs::perms(0644)) << name;
  }
}

}  // namespace
}  // namespace lunora::playtest
