#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lunora::inline foundation {

/// The lines of one step of the tutorial.
struct TutorialDialog {
  /// Rich text, shown in order.
  std::vector<std::string> listDialog;
  /// In a popup, whether each line points at its own part of that popup.
  std::vector<bool> listHighlight;

  /// Reads "Tutorial/<name>.json". One that is missing or damaged has no lines.
  static TutorialDialog Load(std::string_view name);
};

}  // namespace lunora::inline foundation
