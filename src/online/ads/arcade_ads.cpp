/*
 * Takes two ad placements round a loop of loading, showing and loading again, with this object as
 * the listener that the SDK reports to. Setup starts the SDK, and its completion asks for the
 * first ads. A load that arrives raises the placement's flag, and a showing lowers it. Whether the
 * showing completes or fails, EndShowing asks for the next ad and then runs the callback stored
 * for that placement.
 */
#include "online/ads/arcade_ads.h"

#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "online/ads/ads_manager.h"
#include "online/ads/game_ad_config.h"

namespace lunora::online {
namespace {

using GameAdConfig::INTER_ARCADE;
using GameAdConfig::VIDEO_ARCADE;

constexpr float kRetrySeconds = 5;

// A state that is neither Completed nor Skipped counts as Failed, so Finished needs an explicit
// Completed.
AdShowResult ResultOf(ArcadeListener::Completion state) {
  if (state == ArcadeListener::Completion::Completed) return AdShowResult::Finished;
  if (state == ArcadeListener::Completion::Skipped) return AdShowResult::Skipped;
  return AdShowResult::Failed;
}

}  // namespace

void ArcadeAds::Setup() {
  ArcadeSdk& sdk = Service<ArcadeSdk>();
  if (!sdk.IsSupported() || sdk.IsInitialized()) {
    return Log::Info("Arcade ads are initialised already, or not supported");
  }
  sdk.Initialize(GameAdConfig::ID_ARCADE(), AdsManager::Instance()->arcadeAdsTestMode, *this);
}

void ArcadeAds::ShowInterstitialAd(Action callback) {
  callbackInterstitial_ = std::move(callback);
  // Lowered before the showing starts, so that the flag stays false until OnAdLoaded reports the
  // next ad.
  isInterLoaded = false;
  Service<ArcadeSdk>().Show(INTER_ARCADE);
}

void ArcadeAds::ShowRewardedAd(AdCallback callback) {
  callbackRewardedAds_ = std::move(callback);
  isRewardLoaded = false;
  Service<ArcadeSdk>().Show(VIDEO_ARCADE);
}

void ArcadeAds::OnInitializationComplete() {
  Log::Info("Arcade ads initialised");
  Service<ArcadeSdk>().Load(INTER_ARCADE);
  Service<ArcadeSdk>().Load(VIDEO_ARCADE);
}

void ArcadeAds::OnInitializationFailed(const Error& error) {
  Log::Warn("Arcade ads failed to initialise: {} - {}", error.code, error.message);
}

void ArcadeAds::OnAdLoaded(const std::string& placement) {
  Log::Info("Ad Unit loaded: {}", placement);
  if (placement == VIDEO_ARCADE) isRewardLoaded = true;
  if (placement == INTER_ARCADE) isInterLoaded = true;
}

void ArcadeAds::OnFailedToLoad(const std::string& placement, const Error& error) {
  Log::Warn("Error loading Ad Unit: {} - {} - {}", placement, error.code, error.message);
  // The lambda copies the placement, as the reference may be gone five seconds later. A retry that
  // fails comes back here and plans another, so the attempts go on until a load succeeds.
  Tweens::After(Object(), kRetrySeconds, [placement] { Service<ArcadeSdk>().Load(placement); });
}

void ArcadeAds::OnShowStart(const std::string& placement) {
  Log::Info("Ad Unit started: {}", placement);
}

void ArcadeAds::OnShowFailure(const std::string& placement, const Error& error) {
  Log::Warn("Error showing Ad Unit: {} - {} - {}", placement, error.code, error.message);
  EndShowing(placement, AdShowResult::Failed);
}

void ArcadeAds::OnShowComplete(const std::string& placement, Completion state) {
  Log::Info("Ad Unit {} ended in state {}", placement, static_cast<int>(state));
  EndShowing(placement, ResultOf(state));
}

// The result reaches the rewarded callback alone; the interstitial's is not told how its showing
// ended.
void ArcadeAds::EndShowing(const std::string& placement, AdShowResult result) {
  Service<ArcadeSdk>().Load(placement);
  if (placement == INTER_ARCADE && callbackInterstitial_) callbackInterstitial_();
  if (placement == VIDEO_ARCADE && callbackRewardedAds_) callbackRewardedAds_(result);
}

}  // namespace lunora::online
