/*
 * Brings a logged-in player home and looks at what greets them: the row of popups, and the daily
 * counters behind some offers. Arrive loads the home and closes whatever comes up, returning the
 * names in order, so a test sets up the reasons for popups first and compares the list afterwards.
 * The clock is moved by whole hours to cross a server day.
 */
#include "engine/resources/prefs.h"
#include "foundation/frame/game_constants.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/tutorial/basic_tutorial_manager.h"
#include "journeys/online_journey.h"
#include "online/leaderboard/leader_board_manager.h"
#include "playtest/screen_probe.h"

namespace lunora::playtest {
namespace {

class Greetings : public OnlineJourney {
 protected:
  /// Loads the home again, and closes each popup that it shows.
  std::vector<std::string> Arrive() {
    Scenes::Load("Main");
    std::vector<std::string> seen;
    // Ends once two seconds go by with no popup, so a greeting has that long to follow the one
    // before.
    while (Player().RunUntil([] { return !OpenPopups().empty(); }, 2)) {
      Player().Wait(2);
      // A second popup on top of the first would break the rule that they come singly.
      EXPECT_EQ(OpenPopups().size(), 1);
      seen.push_back(OpenPopups().front());
      // Reward popups have no close button and go away at a tap on themselves.
      Player().Tap(FindTappable("closeButton") ? "closeButton" : "OnPointerClick");
      Player().Wait(0.3);
    }
    return seen;
  }
};

TEST_F(Greetings, TheyWaitForTheTutorialsEndAndThenComeOneAtATime) {
  LogIn();
  UserDataManager& user = *UserDataManager::Instance();
  // Every reason for a greeting is set up at once, so that their order can be seen. The two ranks
  // account for the two reward popups in the row.
  user.userRankRewardData = {{.id = 1, .rankReward = {"daily", 1, 500}},
                             {.id = 2, .rankReward = {"weekly", 3, 900}}};
  online::LeaderBoardManager::Instance()->updateRank.emplace();
  user.SetLevel(21);
  user.showIAP = 1;
  while (user.UserData.lives > 0) user.SpendLive();

  BasicTutorialManager::Instance()->isOnTutorial = true;
  // Nothing may show during the tutorial, and nothing may be used up either: the same reasons must
  // still hold for the next arrival.
  EXPECT_THAT(Arrive(), testing::IsEmpty());
  BasicTutorialManager::Instance()->isOnTutorial = false;
  EXPECT_THAT(Arrive(), testing::ElementsAre("PopupDailyLogin", "PopupRewardReceiving",
                                             "PopupRewardReceiving", "PopupLeaderboard",
                                             "PopupUnlockNewChapter", "PopupOffer"));
  EXPECT_THAT(user.userRankRewardData, testing::IsEmpty());
  // 1400 in all; closing the daily popup must not claim its gift.
  EXPECT_EQ(user.Gold(), 500 + 900) << "the chests, and nothing for the daily gift left unclaimed";
}

TEST_F(Greetings, TheAdCountersAreRefilledOnceAServerDay) {
  using namespace GameConstants;
  const auto counters = [] {
    return std::pair(Prefs::GetInt(DAILY_FREE_SPIN), Prefs::GetInt(DAILY_SHOP_REWARD));
  };
  LogIn();
  // Set below the full numbers, so that a refill can be told from counters left alone.
  Prefs::SetInt(DAILY_FREE_SPIN, 1);
  Prefs::SetInt(DAILY_SHOP_REWARD, 0);

  // From noon to eleven at night, and then past midnight.
  for (const auto& [hours, expected] : {std::pair(11, std::pair(1, 0)), {2, {5, 4}}}) {
    Skip(hours * 60 * 60);
    Restart();
    LogIn();
    EXPECT_EQ(counters(), expected);
  }
}

}  // namespace
}  // namespace lunora::playtest
