/*
 * Plays against a back end that keeps the scores of the player and of rivals, and checks what the
 * leaderboard shows, when it is fetched and how its chests are paid. Scores add up on the back
 * end, and a restart followed by a login makes the game fetch them anew. A fault has to be set
 * before the request that it is meant for.
 */
#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "foundation/player/user_data_manager.h"
#include "journeys/online_journey.h"
#include "meta/leaderboard/leaderboard_item.h"
#include "meta/leaderboard/popup_leaderboard.h"
#include "online/leaderboard/leader_board_manager.h"
#include "online/network/network_manager.h"

namespace lunora::playtest {
namespace {

using online::LeaderBoardManager;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

constexpr char kMarkup[] = "<sprite name=\"nothing\">";

class Leaderboard : public OnlineJourney {
 protected:
  // Adds gold to the player's score and gives the request time to be answered, so 10 and then 740
  // make 750.
  void Score(int gold) {
    online::NetworkManager::Instance()->CallAPIUpdateLeaderBoard(gold, 1);
    Run("wait 0.2");
  }

  void Open() { Run("tap OnLeaderboardButtonClicked\nwait 1"); }

  /// As the player would after a level.
  void ComeHome() {
    Scenes::Load("Main");
    Run("until PopupDailyLogin\nuntil closeButton\ntap closeButton\nuntil PopupLeaderboard");
  }

  /// Each row in sight as "rank name score".
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const auto* row : Popup().Object().GetAllInChildren<meta::LeaderboardItem>()) {
      rows.push_back(
          fmt::format("{} {} {}", row->rankText->text, row->nameText->text, row->scoreText->text));
    }
    return rows;
  }

  meta::PopupLeaderboard& Popup() { return *meta::PopupLeaderboard::Instance(); }
};

TEST_F(Leaderboard, EachTabShowsItsBoardAndItsChests) {
  LogIn();
  Score(300);
  Rival(kMarkup, 500);
  Skip(kDay);
  Rival("Pip", 100);
  Restart();
  LogIn();
  Run("tap 640 600\nwait 1");
  Open();
  // The player's 300 and the first rival's 500 belong to the day before, so the daily board has
  // Pip alone and gives the player 50+ for a rank. The weekly board ranks all three.
  EXPECT_THAT(Rows(), ElementsAre("1 Pip 100"));
  EXPECT_THAT(State("/texts"), Contains("50+"));

  Run("tap weeklyRankingButton\nwait 0.2");
  EXPECT_THAT(Rows(),
              ElementsAre(fmt::format("1 {} 500", kMarkup), "2 Guest 1001 300", "3 Pip 100"));
  Player().GetEngine().Draw();  // Markup that was obeyed would miss its sprite.

  Run("tap chestButton#3");
  EXPECT_THAT(State("/texts"), Contains(HasSubstr("x800")));
  Run("tap chestButton#3\ntap chestButton\ntap chestButton#2");
  EXPECT_THAT(State("/texts"), Contains(HasSubstr("x1500")));
  Run("tap 20 20");
  EXPECT_THAT(State("/texts"), Not(Contains(HasSubstr("x1500"))));
}

TEST_F(Leaderboard, ItIsPolledAtIntervalsAndABadReplyKeepsTheLists) {
  constexpr char kList[] = "public/leader-board/list-top";
  Rival("Pip", 100);
  LogIn();
  LeaderBoardManager::Instance()->updateMinuteTime = 1;
  UserDataManager::Instance()->UserData.userId = "a&b=c é";
  network.Forget();
  // A reply of status 200 whose data does not have the shape of the lists. Pip, fetched at login,
  // must survive it.
  network.Break(kList, {.status = 200, .body = R"({"data": {"list": []}})"});
  // With an interval of one minute, nothing has been asked after 50 seconds, and both lists have
  // been by 60.
  Run("wait 50");
  EXPECT_THAT(network.Seen(kList), SizeIs(0));
  Run("wait 10");
  EXPECT_THAT(network.Seen(kList),
              testing::UnorderedElementsAre(HasSubstr("?queryTime=date&userId=a%26b%3Dc%20%C3%A9"),
                                            HasSubstr("?queryTime=week")));
  EXPECT_THAT(LeaderBoardManager::Instance()->topListDaily, SizeIs(1));
}

TEST_F(Leaderboard, ARankChangeFliesOnceWithTheTabsLocked) {
  // The rivals score 900 down to 100. The player enters tenth with 10, and 750 then falls between
  // 800 and 700, which is rank 3.
  for (int i = 1; i <= 9; ++i) Rival(fmt::format("r{}", i), 1000 - i * 100);
  LogIn();
  Score(10);
  Score(740);
  ComeHome();
  Run("wait 1\ntap weeklyRankingButton");
  EXPECT_EQ(Rows().back(), "50+ Guest 1010 750");
  // Lists that are updated during the flight must not disturb it, and neither may the tap on the
  // weekly tab just before.
  LeaderBoardManager::Instance()->LeaderboardUpdated();

  Run("wait 3");
  EXPECT_THAT(Rows(), SizeIs(10));
  EXPECT_EQ(Rows()[2], "3 Guest 1010 750");
  EXPECT_THAT(State("/texts"), Not(Contains(HasSubstr("days"))));

  // A score that changes no rank leaves nothing to show.
  Score(1);
  EXPECT_FALSE(LeaderBoardManager::Instance()->updateRank);

  // Closing in mid-flight leaves the popup whole for the next time.
  Score(1000);
  ComeHome();
  Run("wait 1.8\ntap closeButton\nwait 1");
  Open();
  EXPECT_THAT(Rows(), SizeIs(10));
  // The sum of 750, 1 and 1000, which beats the 900 of the best rival.
  EXPECT_EQ(Rows()[0], "1 Guest 1010 1751");
}

TEST_F(Leaderboard, OpenedBeforeItsAnswerShowsNothingThatTheBackEndHasNotGiven) {
  LogIn();
  Score(300);
  Restart();
  // Holds the lists back until Heal and Settle, so the tabs are opened while the answer is still
  // unknown.
  network.Break("public/leader-board/list-top", {.kind = Fault::Kind::Delay});
  LogIn();
  Open();
  EXPECT_THAT(Rows(), testing::IsEmpty());
  for (const char* tab : {"weeklyRankingButton", "totalRankingButton"}) {
    Run(fmt::format("tap {}\nwait 0.2", tab));
    EXPECT_THAT(State("/texts"), Not(Contains("50+")));
    EXPECT_THAT(State("/texts"), Not(Contains(HasSubstr("Nobody has scored yet"))));
  }

  network.Heal();
  Settle();
  Run("wait 0.2");
  EXPECT_THAT(Rows(), ElementsAre("1 Guest 1001 300"));
}

TEST_F(Leaderboard, TheNextDaysLoginShowsAndCreditsTheChestOnce) {
  Rival("Hazel", 900);
  LogIn();
  Score(500);
  Skip(kDay);
  Restart();
  LogIn();
  EXPECT_THAT(State("/texts"), Contains(HasSubstr("You ranked 2 in daily leaderboard")));
  EXPECT_EQ(State("/record/gold"), 300);

  Restart();
  LogIn();
  EXPECT_THAT(State("/popups"), SizeIs(0));
  EXPECT_EQ(State("/record/gold"), 300);
}

TEST_F(Leaderboard, AChestOutlivesTheLossOfTheRecordAndOfItsReadMark) {
  Rival("Hazel", 900);
  LogIn();
  Score(500);
  Skip(kDay);
  // An unsent record makes the next login play on with it when the server's cannot be read.
  network.Break("item/update", Fault::Refusal("Please login again"));
  Restart();
  network.Heal();
  // A reply that carries the record is emptied, so the game cannot read the server's copy and has
  // to go on with its own. The dropped read mark leaves the back end offering the chest again.
  network.Tamper([](std::string reply) {
    return reply.find("lastUserFurnID") == std::string::npos ? reply : "{}";
  });
  network.Break("public/notification/update-read", {.kind = Fault::Kind::Drop});
  LogIn();
  EXPECT_THAT(State("/texts"), Contains(HasSubstr("You ranked 2 in daily leaderboard")));
  EXPECT_EQ(State("/record/gold"), 300);

  Restart();
  network.Heal();
  network.Forget();
  LogIn();
  EXPECT_THAT(State("/popups"), SizeIs(0));
  EXPECT_EQ(State("/record/gold"), 300);
  // The mark that was lost is sent again, though the gold is not credited a second time.
  EXPECT_THAT(network.Seen("public/notification/update-read"), SizeIs(1));
}

}  // namespace
}  // namespace lunora::playtest
