/*
 * Holds at most one interstitial and one rewarded ad, and wires each to its handlers as it
 * arrives. The two differ in how they are replaced: an interstitial that closes or fails to open
 * is followed by a new load at once, while a rewarded ad is reloaded by a delayed routine. That
 * routine is started when a reward is earned, or when a showing is asked for and no ad is held.
 */
#include "online/ads/corvids.h"

#include "engine/core/log.h"
#include "foundation/popups/toast.h"
#include "online/ads/ads_manager.h"
#include "online/ads/game_ad_config.h"

namespace lunora::online {
namespace {

constexpr int kMostReloadsWaiting = 14;

}  // namespace

void Corvids::Setup() {
  CorvidSdk& sdk = Service<CorvidSdk>();
  std::vector<std::string> listTestDevice = Service<Settings>().ads.testDevices;
  listTestDevice.insert(listTestDevice.begin(), CorvidSdk::kEmulator);
  sdk.Configure({.testDevices = listTestDevice, .highestRating = CorvidSdk::Rating::Teen});

  sdk.Initialize([this, &sdk](const std::string& status) {
    // The first loads are handed on through ExecuteInUpdate rather than started inside the SDK's
    // callback. The status is copied, as its reference may not last until then.
    sdk.ExecuteInUpdate([this, status] {
      Log::Info("Corvid ads initialised: {}", status);
      LoadInterstitialAd();
      LoadRewardedAd();
    });
  });
}

void Corvids::ShowInterstitialAd(Action callback) {
  callbackInterAdClosed_ = std::move(callback);
  if (CanShowInterstitial()) interstitialAd_->Show();
}

void Corvids::ShowRewardedAd(AdCallback callback) {
  // With no ad held, the new callback is not stored, and the request goes towards a reload
  // instead.
  if (!rewardedAd_) return OnDoubleRewardAdFailedToLoad();
  callbackRewardedAdClosed_ = std::move(callback);
  rewardedAd_->Show();
}

void Corvids::LoadInterstitialAd() {
  // The old ad is let go before the request, so CanShowInterstitial is false until
  // HoldInterstitial stores the new one.
  interstitialAd_.reset();
  Service<CorvidSdk>().LoadInterstitial(
      GameAdConfig::INTER_CORVID(), [this](std::shared_ptr<CorvidAd> ad, const std::string& error) {
        if (ad) return HoldInterstitial(std::move(ad));
        Log::Warn("Interstitial ad failed to load an ad with error : {}", error);
      });
}

void Corvids::LoadRewardedAd() {
  rewardedAd_.reset();
  Service<CorvidSdk>().LoadRewarded(
      GameAdConfig::VIDEO_CORVID(), [this](std::shared_ptr<CorvidAd> ad, const std::string& error) {
        if (ad) return HoldRewarded(std::move(ad));
        Log::Warn("Rewarded ad failed to load an ad with error : {}", error);
      });
}

void Corvids::HoldInterstitial(std::shared_ptr<CorvidAd> ad) {
  LogEvents(*ad, "Interstitial");
  ad->closed.Connect(*this, &Corvids::OnInterstitialOver);
  ad->failedToOpen.Connect(*this, [this](const std::string&) { OnInterstitialOver(); });
  interstitialAd_ = std::move(ad);
}

void Corvids::HoldRewarded(std::shared_ptr<CorvidAd> ad) {
  LogEvents(*ad, "Rewarded");
  ad->failedToOpen.Connect(*this, [this](const std::string&) {
    if (callbackRewardedAdClosed_) callbackRewardedAdClosed_(AdShowResult::Failed);
  });
  ad->earnedReward.Connect(*this, [this](const CorvidAd::Reward& reward) {
    Log::Info("Rewarded ad granted a reward: {} {}", reward.amount, reward.type);
    // The callback is handed over here, not called. The next line then starts the delayed reload,
    // although no load has failed.
    AdsManager::Instance()->EligibleReward = callbackRewardedAdClosed_;
    OnDoubleRewardAdFailedToLoad();
  });
  rewardedAd_ = std::move(ad);
}

// The handlers keep views of `kind` and `what`, so both must outlive the ad, as string literals
// do.
void Corvids::LogEvents(CorvidAd& ad, std::string_view kind) {
  const auto log = [&](Signal<>& event, std::string_view what) {
    event.Connect(*this, [kind, what] { Log::Info("{} ad {}", kind, what); });
  };
  log(ad.paid, "paid");
  log(ad.impression, "recorded an impression");
  log(ad.clicked, "was clicked");
  log(ad.opened, "opened");
  log(ad.closed, "closed");
  ad.failedToOpen.Connect(*this, [kind](const std::string& error) {
    Log::Warn("{} ad failed to open: {}", kind, error);
  });
}

void Corvids::OnInterstitialOver() {
  // Runs a copy, so that a callback which starts another showing can replace the member while it
  // is running.
  if (const Action callback = callbackInterAdClosed_) callback();
  LoadInterstitialAd();
}

void Corvids::OnDoubleRewardAdFailedToLoad() {
  if (numReqVideo_ > 0) {
    Toast::Show(GameAdConfig::kNotReadyMessage);
    // The count is compared before it is raised: calls that find 0 to 14 each start a reload, and
    // one that finds 15 only shows the message. The call that finds 0 shows no message.
    if (numReqVideo_ > kMostReloadsWaiting) return;
  }
  ++numReqVideo_;
  StartRoutine(IEReloadRewarded());
}

Routine Corvids::IEReloadRewarded() {
  co_await RealSeconds(GameAdConfig::TIME_RELOAD_VIDEO);
  LoadRewardedAd();
  numReqVideo_ = 0;
}

}  // namespace lunora::online
