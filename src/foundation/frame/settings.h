#pragma once

#include <string>

namespace lunora::inline foundation {

/// The outside services that the game talks to: what settings.json names, and for the rest the
/// stand-ins. The app fills `Service<Settings>()` before the first scene.
struct Settings {
  /// A value for production, and one that development and staging share.
  struct PerEnvironment {
    std::string production;
    std::string development;
  };

  PerEnvironment hosts;
  PerEnvironment signingKeys;
  std::string timeService;
  std::string bundles;
  /// A link to the picture of a player who has chosen none.
  std::string defaultAvatar;
  std::string policyPage;
  std::string privacyPolicy;
  bool debugKeys = false;
};

}  // namespace lunora::inline foundation
