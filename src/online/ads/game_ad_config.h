#pragma once

#include <string>

#include "engine/core/service.h"
#include "foundation/frame/settings.h"

/// What the ad networks know the game by, and how often it may interrupt the player.
namespace lunora::online::GameAdConfig {

inline const std::string& ID_ARCADE() {
  return Service<Settings>().ads.arcadeGameId;
}
inline constexpr char INTER_ARCADE[] = "Interstitial_Android";
inline constexpr char VIDEO_ARCADE[] = "Rewarded_Android";

inline const std::string& INTER_CORVID() {
  return Service<Settings>().ads.corvidInterstitial;
}
inline const std::string& VIDEO_CORVID() {
  return Service<Settings>().ads.corvidRewarded;
}

/// The least game seconds between two interstitials, and the lowest level that sees any.
inline constexpr float MIN_TIME_SHOW_NEXT_AD = 100;
inline constexpr int MIN_LEVEL_MATCH3_SHOW_INTER_AD = 3;
/// The real seconds before the first network is asked for its next rewarded ad.
inline constexpr float TIME_RELOAD_VIDEO = 15;

inline constexpr char kNotReadyMessage[] = "Ad is loading...";

}  // namespace lunora::online::GameAdConfig
