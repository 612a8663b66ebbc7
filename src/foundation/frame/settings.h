#pragma once

#include <string>
#include <vector>

namespace lunora::inline foundation {

/// The outside services that the game talks to: what settings.json names, and for the rest the
/// stand-ins. The app fills `Service<Settings>()` before the first scene.
struct Settings {
  /// A value for production, and one that development and staging share.
  struct PerEnvironment {
    std::string production;
    std::string development;
  };

  /// What the two ad networks know the game by, and how they are used.
  struct Ads {
    std::string corvidInterstitial = "test/interstitial";
    std::string corvidRewarded = "test/rewarded";
    std::vector<std::string> testDevices = {"test-device"};
    std::string arcadeGameId = "test-game";
    bool arcadeAdsTestMode = true;
    bool showCorvidAdsFirst = true;
  };

  PerEnvironment hosts;
  PerEnvironment signingKeys;
  /// The path of a PEM certificate to trust, for a back-end that signed its own.
  std::string trustedCertificate;
  std::string timeService;
  std::string bundles;
  /// A link to the picture of a player who has chosen none.
  std::string defaultAvatar;
  std::string policyPage;
  std::string privacyPolicy;
  Ads ads;
  bool debugKeys = false;
};

}  // namespace lunora::inline foundation
