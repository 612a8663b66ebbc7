#include "engine/application.h"
#include "journeys/flow/flow_journey.h"
#include "online/ads/ads_manager.h"
#include "platform/ads/stand_in_ads.h"

namespace lunora::playtest {
namespace {

using online::AdShowResult;
using online::AdsManager;

class Ads : public FlowJourney {
 protected:
  static platform::AdFaults& Faults() { return Service<platform::AdFaults>(); }

  /// Asks for a rewarded ad, and says which network shows one.
  std::string AskForReward() {
    AdsManager::Instance()->ShowRewardAd([this](AdShowResult result) {
      EXPECT_EQ(result, AdShowResult::Finished);
      EXPECT_FALSE(Application::IsPaused());
      ++rewards;
    });
    return Network();
  }

  std::string AskForInterstitial() {
    AdsManager::Instance()->ShowInterstitial([this] { ++closings; }, true);
    return Network();
  }

  int rewards = 0;
  int closings = 0;

 private:
  std::string Network() {
    Run("wait 0.2");
    for (const std::string text : State("/texts")) {
      if (text.starts_with("Corvid,") || text.starts_with("Arcade,")) return text.substr(0, 6);
    }
    return "none";
  }
};

TEST_F(Ads, OnlyAWatchedAdRewardsAndTheSecondNetworkFillsTheFirstsGaps) {
  GoHome();
  EXPECT_EQ(AskForReward(), "Corvid");
  Run("pause\nwait 10\nresume\nwait 4");
  EXPECT_EQ(rewards, 0) << "the ad does not run while the app is away";
  Run("wait 1\npause\nresume");
  EXPECT_EQ(rewards, 1);

  EXPECT_EQ(AskForReward(), "Arcade");
  Run("tap SkipAd\nwait 0.2");
  EXPECT_EQ(AskForReward(), "Arcade");
  Run("wait 5");
  EXPECT_EQ(rewards, 2);

  Run("wait 10");
  EXPECT_EQ(AskForReward(), "Corvid");
  Run("tap SkipAd\nwait 6\npause\nresume");
  EXPECT_EQ(rewards, 2);
}

TEST_F(Ads, TheOrderOfTheNetworksIsASetting) {
  WriteData("settings.json", R"({"ads": {"showCorvidAdsFirst": false}})");
  GoHome();
  EXPECT_EQ(AskForReward(), "Arcade");
}

TEST_F(Ads, WithNothingLoadedThePlayerIsToldUntilTheSecondNetworkRecovers) {
  Player();
  Faults() = {.corvid = {.failToLoad = true}, .arcade = {.failToLoad = true}};
  GoHome();
  EXPECT_EQ(AskForReward(), "none");
  EXPECT_TRUE(Shows("Ad is loading..."));

  Faults() = {};
  Run("wait 5.2");
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(AskForReward(), "Arcade");
}

TEST_F(Ads, AnAdThatFailsToShowRewardsNothingAndHoldsNobodyUp) {
  GoHome();
  Faults() = {.corvid = {.failToLoad = true, .failToShow = true}, .arcade = {.failToShow = true}};
  Run("set level 3");
  for (const int network : {1, 2}) {
    Run("wait 100");
    EXPECT_EQ(AskForReward(), "none");
    EXPECT_EQ(AskForInterstitial(), "none");
    EXPECT_EQ(closings, network);
  }
  EXPECT_EQ(rewards, 0);
}

TEST_F(Ads, InterstitialsSpareNewPlayersAndKeepTheirDistance) {
  GoHome();
  Run("set level 3");
  EXPECT_EQ(AskForInterstitial(), "none") << "just after launch";
  Run("wait 50\nset level 2");
  EXPECT_EQ(AskForInterstitial(), "none") << "below level 3";

  Run("set level 3");
  EXPECT_EQ(AskForInterstitial(), "Corvid");
  EXPECT_EQ(closings, 2);
  Run("wait 5\nwait 98");
  EXPECT_EQ(AskForInterstitial(), "none") << "too soon after the last";
  EXPECT_EQ(closings, 4);
  Run("wait 2");
  EXPECT_EQ(AskForInterstitial(), "Corvid");
}

}  // namespace
}  // namespace lunora::playtest
