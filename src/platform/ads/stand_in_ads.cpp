/*
 * Plays the part of two ad networks inside the process, with `TestAdCard` as the ad and `AdFaults`
 * deciding whether a load or a show fails. Loads, failures and initialisation are answered through
 * `Later`, once the call has returned, whereas the events that tell of an ad's start come from
 * within `Show`. One network hands out an ad object for each load, and the other keeps a set of
 * loaded placements and reports to a single listener.
 */
#include "platform/ads/stand_in_ads.h"

#include <set>

#include "engine/device/arcade_sdk.h"
#include "engine/device/corvid_sdk.h"
#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"
#include "platform/ads/test_ad_card.h"

namespace lunora::platform {
namespace {

constexpr char kNoFill[] = "No ad is available";
constexpr char kCannotShow[] = "The ad cannot be shown";

/// A real network never answers within the call, so neither do these.
void Later(Action answer) {
  Tweens::After(Scenes::PersistentRoot(), 0, std::move(answer));
}

// Good for one showing. `Show` needs the ad to be held by a shared pointer, which `Load` sees to
// by making it with `make_shared`.
class StandInCorvidAd : public CorvidAd, public std::enable_shared_from_this<StandInCorvidAd> {
 public:
  explicit StandInCorvidAd(bool rewarded) : rewarded_(rewarded) {}

  bool CanShowAd() const override { return !used_; }

  void Show() override {
    // Its holder may drop it from within any of its events.
    const auto self = shared_from_this();
    // The exchange stands first so that an attempt which the fault setting turns down uses the ad
    // up as well.
    if (std::exchange(used_, true) || Service<AdFaults>().corvid.failToShow) {
      return Later([self] { self->failedToOpen(kCannotShow); });
    }
    // The reward is told before the game resumes and the closing after it, so a holder knows of
    // the reward by the time `closed` runs. A skipped ad, or an interstitial, closes without one.
    TestAdCard::Show(
        rewarded_ ? "Corvid, rewarded" : "Corvid, interstitial",
        [self](bool watched) {
          if (watched && self->rewarded_) self->earnedReward({1, "reward"});
        },
        [self](bool) { self->closed(); });
    opened();
    impression();
    paid();
  }

 private:
  bool rewarded_;
  bool used_ = false;
};

class StandInCorvid : public CorvidSdk {
 public:
  void Configure(const RequestConfiguration&) override {}

  void Initialize(std::function<void(const std::string&)> completed) override {
    Later([completed] { completed("ready"); });
  }

  void ExecuteInUpdate(Action action) override { Later(std::move(action)); }
  void LoadInterstitial(const std::string&, Loaded loaded) override { Load(false, loaded); }
  void LoadRewarded(const std::string&, Loaded loaded) override { Load(true, loaded); }

 private:
  static void Load(bool rewarded, Loaded loaded) {
    Later([=] {
      // The fault is looked up when the answer is due, not when the load was asked for, so a
      // change made in between still counts.
      if (Service<AdFaults>().corvid.failToLoad) return loaded(nullptr, kNoFill);
      loaded(std::make_shared<StandInCorvidAd>(rewarded), {});
    });
  }
};

// `Initialize` has to come before `Load` and `Show`, whose answers go through `listener_`. The
// listener is not owned and must outlive this object's answers.
class StandInArcade : public ArcadeSdk {
 public:
  bool IsSupported() const override { return true; }
  // True from the call of `Initialize` on, even before the listener has heard that it is complete.
  bool IsInitialized() const override { return listener_ != nullptr; }

  void Initialize(const std::string&, bool, ArcadeListener& listener) override {
    listener_ = &listener;
    Later([this] { listener_->OnInitializationComplete(); });
  }

  void Load(const std::string& placement) override {
    Later([this, placement] {
      if (Service<AdFaults>().arcade.failToLoad) {
        return listener_->OnFailedToLoad(placement, {"NO_FILL", kNoFill});
      }
      // Noted before the listener is told, so that it may show the ad from within `OnAdLoaded`.
      // Being a set, it counts two loads of a placement as one.
      loaded_.insert(placement);
      listener_->OnAdLoaded(placement);
    });
  }

  void Show(const std::string& placement) override {
    using Completion = ArcadeListener::Completion;
    // The erasure comes first, so a showing uses up the load even when the fault setting makes it
    // fail. The next one needs a new `Load`.
    if (loaded_.erase(placement) == 0 || Service<AdFaults>().arcade.failToShow) {
      return Later([this, placement] {
        listener_->OnShowFailure(placement, {"NOT_READY", kCannotShow});
      });
    }
    TestAdCard::Show("Arcade, " + placement, {}, [this, placement](bool watched) {
      listener_->OnShowComplete(placement, watched ? Completion::Completed : Completion::Skipped);
    });
    listener_->OnShowStart(placement);
  }

 private:
  ArcadeListener* listener_ = nullptr;
  std::set<std::string> loaded_;
};

}  // namespace

void ProvideStandInAds(Services& devices) {
  devices.Provide<CorvidSdk>(std::make_shared<StandInCorvid>());
  devices.Provide<ArcadeSdk>(std::make_shared<StandInArcade>());
}

}  // namespace lunora::platform
