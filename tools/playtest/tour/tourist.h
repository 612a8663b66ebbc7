#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "playtest/driver.h"

namespace lunora::playtest {

/// A player with a camera, who notes in each picture what is too small to read or to touch.
class Tourist : public Driver {
 public:
  /// Long enough for a popup to open or close.
  static constexpr double kSettleSeconds = 0.8;

  Tourist(Options options, std::filesystem::path folder)
      : Driver(std::move(options)), folder_(std::move(folder)) {}

  /// Taps each button in turn, once it is at rest and the tap before has had its effect.
  void Follow(std::initializer_list<std::string_view> buttons);
  /// Taps beside everything, which puts a tip or a preview away.
  void TapAside();

  /// Saves the screen as `name`.png after `seconds`.
  void Picture(const std::string& name, double seconds = kSettleSeconds);
  /// Taps `button`, and pictures what that brings.
  void Visit(std::string_view button, const std::string& name, double seconds = kSettleSeconds);

  const std::vector<std::string>& Pictures() const { return pictures_; }
  const std::vector<std::string>& Flaws() const { return flaws_; }

 private:
  std::filesystem::path folder_;
  std::vector<std::string> pictures_;
  std::vector<std::string> flaws_;
};

}  // namespace lunora::playtest
