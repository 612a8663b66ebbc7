/*
 * Changes the player's gold, rewards and lives, lets game time pass with Run, and compares what
 * the top bar shows before, during and after. Waits run the game, while skips move time on without
 * playing it through, which is how an absence is imitated.
 */
#include "foundation/hud/fx_currency.h"
#include "foundation/hud/hud_manager.h"
#include "foundation/popups/popups.h"
#include "journeys/at_home.h"

namespace lunora::playtest {
namespace {

class TopBar : public AtHome {
 protected:
  static HUDManager& Hud() { return *HUDManager::Instance(); }
  static std::string Lives() { return Hud().livesTxt->text + " " + Hud().timer->timerText->text; }

  static size_t CoinsInTheAir() {
    const auto* effect = Popups::CanvasPopup4()->GetInChildren<FxCurrency>();
    return effect ? effect->Object().Children().size() : 0;
  }
};

TEST_F(TopBar, GoldFliesInBeforeItCountsAndIsSpentAtOnce) {
  // A gain of 3 flies in as 3 coins, and one of 2500 as no more than 20. Together they make the
  // 2,503 expected below.
  for (const auto& [gain, coins] : {std::pair{3, 3u}, {2500, 20u}}) {
    const std::string before = Hud()._userGoldTxt->text;
    User().AddGold(gain);
    Run("wait 0.5");
    EXPECT_EQ(CoinsInTheAir(), coins);
    EXPECT_EQ(Hud()._userGoldTxt->text, before);
    Run("wait 2");
  }
  EXPECT_TRUE(Shows("2,503"));
  EXPECT_THAT(Popups::CanvasPopup4()->Children(), testing::IsEmpty());

  // 2503 - 2523 = -20: spending shows without any flight, and the bar can go below zero.
  User().AddGold(-2523);
  EXPECT_TRUE(Shows("-20"));
  EXPECT_EQ(CoinsInTheAir(), 0u);
}

TEST_F(TopBar, ShowsRewardsWhichSaturateAndStopAtAnUnknownKind) {
  using enum RewardGroupType;
  Hud().ShowLuckyWheel();
  // The 5 after INT_MAX must not overflow the sum. The unknown kind 9 ends the list, so the last
  // Cheese is not added and the count stays 7 instead of 8.
  User().AddReward(
      {{Cheese, 0, 7}, {Gold, 0, INT_MAX}, {Gold, 0, 5}, {RewardGroupType{9}}, {Cheese, 0, 1}});
  EXPECT_TRUE(Shows("7"));
  EXPECT_EQ(User().Gold(), INT_MAX);
}

TEST_F(TopBar, CountsLivesBackAlsoWhileTheGameIsAway) {
  EXPECT_EQ(Lives(), "5 Full");
  User().SpendLive();
  User().SpendLive();
  Hud().Show();
  EXPECT_EQ(Lives(), "3 00:02:00");
  Run("wait 10.5");
  EXPECT_EQ(Lives(), "3 00:01:50");

  Run("pause\nskip 120\nresume\nwait 1");
  // About 109.5 seconds were left. The 120 away bring back one life and run 10.5 into the next two
  // minutes, and the second of waiting leaves about 108.5.
  EXPECT_THAT(Lives(), testing::MatchesRegex("4 00:01:4[89]"));

  Hud().Hide();
  Run("skip 60");
  Hud().ShowUp();
  // Another 60 seconds pass while the bar is hidden, which leaves about 48.5.
  EXPECT_THAT(Lives(), testing::MatchesRegex("4 00:00:4[789]"));
  // 45 seconds leave about 3.5, and the 10 spent paused use them up, so the fifth life is back.
  // The life added next must not make it six.
  Run("skip 45\npause\nskip 10\nresume\nwait 1.1");
  User().AddLives(1);
  EXPECT_EQ(Lives(), "5 Full");
}

TEST_F(TopBar, WearsTheBadgeUntilUnlimitedLivesEnd) {
  User().AddUnlimitedLives(3);
  Hud().Show();
  EXPECT_TRUE(Hud().unlimitedLive->IsActive());
  EXPECT_TRUE(Shows("00:00:03"));
  Run("wait 4.2");
  EXPECT_FALSE(Hud().unlimitedLive->IsActive());
  EXPECT_EQ(Lives(), "5 Full");
}

}  // namespace
}  // namespace lunora::playtest
