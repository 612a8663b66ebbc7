#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace lunora::inline engine {

/// A full-screen ad of the first network, good for one showing. Dropping it destroys it. Its
/// events come on the main thread.
class CorvidAd {
 public:
  struct Reward {
    int amount = 0;
    std::string type;
  };

  virtual ~CorvidAd() = default;

  Signal<> paid;
  Signal<> impression;
  Signal<> clicked;
  Signal<> opened;
  Signal<> closed;
  Signal<const std::string&> failedToOpen;
  /// A rewarded ad has been watched to its end. The app is still paused behind it.
  Signal<const Reward&> earnedReward;

  virtual bool CanShowAd() const = 0;
  virtual void Show() = 0;
};

/// The first ad network, which hands out loaded ads by ad-unit id.
class CorvidSdk {
 public:
  /// Stands for every emulator in a list of test devices.
  static constexpr char kEmulator[] = "EMULATOR";

  enum class Rating { General, Teen, Mature };

  struct RequestConfiguration {
    std::vector<std::string> testDevices;
    bool childDirected = false;
    bool underAgeOfConsent = false;
    Rating highestRating = Rating::General;
  };

  /// Gets the ad, or else null and the reason.
  using Loaded = std::function<void(std::shared_ptr<CorvidAd> ad, const std::string& error)>;

  virtual ~CorvidSdk() = default;

  virtual void Configure(const RequestConfiguration& configuration) = 0;
  /// `completed` may be called on any thread.
  virtual void Initialize(std::function<void(const std::string& status)> completed) = 0;
  /// Runs `action` on the main thread.
  virtual void ExecuteInUpdate(Action action) = 0;

  virtual void LoadInterstitial(const std::string& adUnitId, Loaded loaded) = 0;
  virtual void LoadRewarded(const std::string& adUnitId, Loaded loaded) = 0;
};

}  // namespace lunora::inline engine
