#pragma once

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bake/bake.h"
#include "bake/core/files.h"

namespace lunora::bake {

/// Runs real bakes in a temporary folder.
class BakeFixture : public testing::Test {
 protected:
  ~BakeFixture() override { std::filesystem::remove_all(root); }

  void Put(const std::string& asset, const std::string& content) const {
    WriteFile(paths.assets / asset, content);
  }
  std::string Resource(const std::string& path) const { return ReadFile(paths.resources / path); }

  void ExpectRefusal(const std::string& message) const {
    EXPECT_THAT([this] { Bake(paths); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr(message)));
  }

  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("lunora-bake-" + std::to_string(getpid()));
  const BakePaths paths{root / "assets", root / "resources", root / "cache"};
};

}  // namespace lunora::bake
