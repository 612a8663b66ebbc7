#pragma once

#include "engine/core/signal.h"
#include "engine/device/arcade_sdk.h"
#include "foundation/frame/singleton.h"
#include "online/ads/ad_show_result.h"

namespace lunora::online {

/// Keeps the second network's two placements loaded: again after every showing, and for as long as
/// it takes after a failure.
class ArcadeAds : public PersistentSingleton<ArcadeAds>, private ArcadeListener {
 public:
  /// Loaded, and not shown yet.
  bool isInterLoaded = false;
  bool isRewardLoaded = false;

  void Setup();

  /// Both call back however the showing ends.
  void ShowInterstitialAd(Action callback);
  void ShowRewardedAd(AdCallback callback);

 private:
  void OnInitializationComplete() override;
  void OnInitializationFailed(const Error& error) override;
  void OnAdLoaded(const std::string& placement) override;
  void OnFailedToLoad(const std::string& placement, const Error& error) override;
  void OnShowStart(const std::string& placement) override;
  void OnShowFailure(const std::string& placement, const Error& error) override;
  void OnShowComplete(const std::string& placement, Completion state) override;
  void EndShowing(const std::string& placement, AdShowResult result);

  Action callbackInterstitial_;
  AdCallback callbackRewardedAds_;
};

}  // namespace lunora::online
