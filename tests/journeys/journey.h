#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string_view>

#include "playtest/commands.h"
#include "playtest/routes.h"

namespace lunora::playtest {

/// A test that plays the whole game by touches, in a data folder of its own. It fails if the
/// runtime catches an exception or a resource is missing, unless `faultsExpected`.
class Journey : public testing::Test {
 protected:
  /// To be changed before the game starts, which it does on first use.
  Options options{.skipTutorial = true};
  bool faultsExpected = false;

  Journey();
  void TearDown() override;

  Driver& Player();
  /// Carries out a script, and gives the last answer. The first failure ends the test.
  Json Run(std::string_view script);
  /// Logs in and closes what greets the player, which leaves the home's menu free.
  void GoHome() { playtest::GoHome(Player()); }
  /// The part of the game's state at a JSON pointer.
  Json State(const std::string& pointer);

  /// Puts a file over the shipped resource `path`.
  void Overlay(const std::filesystem::path& path, std::string_view content) const;
  /// Makes `level` a small open board of four colours with a goal of `hearts`, within `limit`.
  void OverlayOpenLevel(int level, const std::string& limit, int hearts) const;
  /// Writes a file into the data folder.
  void WriteData(const std::filesystem::path& path, std::string_view content) const;

 private:
  TemporaryFolder folder_;
  std::optional<Driver> driver_;
};

}  // namespace lunora::playtest
