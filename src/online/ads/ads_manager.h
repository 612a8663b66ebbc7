#pragma once

#include "engine/core/signal.h"
#include "foundation/frame/singleton.h"
#include "online/ads/ad_show_result.h"

namespace lunora::online {

/// The one way to an ad. It chooses between the two networks, spaces the interstitials out, and
/// tells its callers only what they act on. A callback may come after its scene has gone, so it
/// should capture `Ref`s.
class AdsManager : public PersistentSingleton<AdsManager> {
 public:
  /// A reward earned on the first network, which waits for the game to come back from the ad.
  AdCallback EligibleReward;
  bool arcadeAdsTestMode = true;
  bool showCorvidAdsFirst = true;

  /// Starts both networks.
  void LoadAd();

  /// Calls `callback`, always with `Finished`, if an ad is watched to its end, and else never.
  void ShowRewardAd(AdCallback callback);

  /// Calls `callback` when the ad has closed or failed, or at once when none is due.
  void ShowInterstitial(Action callback, bool showCorvidBefore);

 private:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void CallbackVideoReward(AdShowResult result);
  bool IsInterstitialDue() const;

  /// Starts below zero so that the first interstitial is due half a spacing after launch.
  double lastTimeInterAdShowed_ = -50;
  Action callbackShowInterstitial_;
  AdCallback callbackShowVideoReward_;
};

}  // namespace lunora::online
