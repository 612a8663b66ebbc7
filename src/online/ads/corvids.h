#pragma once

#include <memory>

#include "engine/device/corvid_sdk.h"
#include "foundation/frame/singleton.h"
#include "online/ads/ad_show_result.h"

namespace lunora::online {

/// Keeps one interstitial and one rewarded ad of the first network at hand. A load that fails is
/// not tried again, which leaves that kind of ad to the second network.
class Corvids : public PersistentSingleton<Corvids> {
 public:
  void Setup();

  bool CanShowInterstitial() const { return interstitialAd_ && interstitialAd_->CanShowAd(); }
  bool CanShowRewarded() const { return rewardedAd_ && rewardedAd_->CanShowAd(); }

  /// Calls `callback` when the ad has closed or failed to open.
  void ShowInterstitialAd(Action callback);
  /// Calls `callback` only if the ad fails to open. An earned reward leaves it with `AdsManager`.
  void ShowRewardedAd(AdCallback callback);

 private:
  void LoadInterstitialAd();
  void LoadRewardedAd();
  void HoldInterstitial(std::shared_ptr<CorvidAd> ad);
  void HoldRewarded(std::shared_ptr<CorvidAd> ad);
  void LogEvents(CorvidAd& ad, std::string_view kind);
  void OnInterstitialOver();
  void OnDoubleRewardAdFailedToLoad();
  Routine IEReloadRewarded();

  std::shared_ptr<CorvidAd> interstitialAd_;
  std::shared_ptr<CorvidAd> rewardedAd_;
  /// How many reloads of the rewarded ad are waiting.
  int numReqVideo_ = 0;
  Action callbackInterAdClosed_;
  AdCallback callbackRewardedAdClosed_;
};

}  // namespace lunora::online
