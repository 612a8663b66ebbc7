/*
 * Picks one of two ad networks for each reward ad or interstitial and passes the outcome on to the
 * caller. The waiting callbacks are kept in members and swapped for an empty one before they are
 * called, so a repeated report finds nothing, and a callback may itself ask for the next ad.
 */
#include "online/ads/ads_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/popups/toast.h"
#include "online/ads/arcade_ads.h"
#include "online/ads/corvids.h"
#include "online/ads/game_ad_config.h"

namespace lunora::online {

void AdsManager::Start() {
  arcadeAdsTestMode = Service<Settings>().ads.arcadeAdsTestMode;
  showCorvidAdsFirst = Service<Settings>().ads.showCorvidAdsFirst;
  LoadAd();
}

void AdsManager::LoadAd() {
  Log::Info("=== Ads Manager Load Ad ()");
  Corvids::Instance()->Setup();
  ArcadeAds::Instance()->Setup();
}

void AdsManager::ShowRewardAd(AdCallback callback) {
  Corvids& corvids = *Corvids::Instance();
  ArcadeAds& arcade = *ArcadeAds::Instance();
  // With nothing loaded the player gets a message and the callback is dropped without being stored
  // or called.
  if (!corvids.CanShowRewarded() && !arcade.isRewardLoaded) {
    return Toast::Show(GameAdConfig::kNotReadyMessage);
  }

  callbackShowVideoReward_ = std::move(callback);
  const AdCallback handler = [this](AdShowResult result) { CallbackVideoReward(result); };
  // The check above ensures that at least one network has an ad, so either branch picks one that
  // does. The preferred network is used if it is ready, and the other one if it is not.
  if (showCorvidAdsFirst ? corvids.CanShowRewarded() : !arcade.isRewardLoaded) {
    corvids.ShowRewardedAd(handler);
  } else {
    arcade.ShowRewardedAd(handler);
  }
}

void AdsManager::CallbackVideoReward(AdShowResult result) {
  // The callback is taken out whatever the result, so a failed or skipped ad also ends its request
  // and a later report cannot reward it.
  const AdCallback callback = std::exchange(callbackShowVideoReward_, {});
  if (callback && result == AdShowResult::Finished) callback(result);
}

void AdsManager::OnApplicationPause(bool paused) {
  // Called both on leaving and on coming back; only a return with a reward waiting goes further.
  if (paused || !EligibleReward) return;
  Log::Info("Back from an ad with a reward");
  std::exchange(EligibleReward, {})(AdShowResult::Finished);
}

void AdsManager::ShowInterstitial(Action callback, bool showCorvidBefore) {
  callbackShowInterstitial_ = std::move(callback);
  // Passed on as the end of either network's ad, and called directly when no ad is due, so the
  // caller's callback has a single way out.
  const Action over = [this] {
    if (const Action waiting = std::exchange(callbackShowInterstitial_, {})) waiting();
  };
  if (!IsInterstitialDue()) return over();

  Corvids& corvids = *Corvids::Instance();
  ArcadeAds& arcade = *ArcadeAds::Instance();
  if (showCorvidBefore) Log::Info("=== ShowCorvidInterstitialBefore");
  // With nothing loaded anywhere the second network is asked, as its failure ends the call.
  if (corvids.CanShowInterstitial() && (showCorvidBefore || !arcade.isInterLoaded)) {
    corvids.ShowInterstitialAd(over);
  } else {
    arcade.ShowInterstitialAd(over);
  }
  // Set when an ad is asked for, not when it closes, so the spacing also counts from one that
  // failed to show.
  lastTimeInterAdShowed_ = Time::Now();
}

bool AdsManager::IsInterstitialDue() const {
  // Both conditions must hold: below the set level no interstitial is due, however long the wait
  // has been.
  return Time::Now() - lastTimeInterAdShowed_ >= GameAdConfig::MIN_TIME_SHOW_NEXT_AD &&
         UserDataManager::Instance()->UserData.level >=
             GameAdConfig::MIN_LEVEL_MATCH3_SHOW_INTER_AD;
}

}  // namespace lunora::online
