/*
 * Claims the daily gift through the calendar and follows the gold in the record while the back-end
 * answers, refuses, stalls or is cut off. The first day's gift is 100 gold, so a total of 0 means
 * unpaid, 100 paid once and 200 paid twice. The online tests break the network before the tap,
 * heal it, and often restart the game to see what was really kept. Counting the claims that the
 * network saw tells a gift that was settled by looking at the calendar from one that was claimed
 * again.
 */
#include <regex>

#include "engine/scene/find.h"
#include "foundation/player/user_data_manager.h"
#include "journeys/online_journey.h"

namespace lunora::playtest {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class DailyGift : public Journey {
 protected:
  void LogInToTheCalendar() {
    Run("until loginGuestButton\ntap loginGuestButton\nuntil closeButton");
  }
  int Gold() { return State("/record/gold"); }
  // Needs a scene that has the calendar's button, as the result of the search is used unchecked.
  // An open calendar does not get in the way.
  static bool HasDot() {
    return Find::Named("ShowPopupDailyReward")->FindChild("badge")->IsActive();
  }
};

TEST_F(DailyGift, OnlyTodaysBoxOpensAndOnlyOnce) {
  LogInToTheCalendar();
  const int before = Gold();
  // The matcher takes no extra names, so the boxes of other days must not be pressable.
  EXPECT_THAT(State("/buttons"), UnorderedElementsAre("dailyBox1", "closeButton"));
  EXPECT_TRUE(HasDot());

  Run("tap dailyBox1\nuntil OnPointerClick\ntap OnPointerClick\nuntil closeButton");
  EXPECT_EQ(Gold(), before + 100);
  EXPECT_THAT(State("/buttons"), ElementsAre("closeButton"));
  EXPECT_FALSE(HasDot());

  // A fresh start shows that the claim was remembered outside the popup that made it.
  Run("quit\nlaunch\nhome\ntap ShowPopupDailyReward\nuntil closeButton");
  EXPECT_THAT(State("/buttons"), ElementsAre("closeButton"));

  // 86400 seconds are one day, which moves the calendar on to its second box.
  Run("skip 86400\nquit\nlaunch");
  LogInToTheCalendar();
  EXPECT_THAT(State("/buttons"), UnorderedElementsAre("dailyBox2", "closeButton"));
  Run("tap dailyBox2\nuntil OnPointerClick");
  // The 100 of the first day and 150 of the second.
  EXPECT_EQ(Gold(), before + 250);
  const auto& furniture = UserDataManager::Instance()->UserData.listFurniture;
  ASSERT_EQ(furniture.size(), 1u);
  EXPECT_EQ(furniture[0]->FurnData()->id, "cottage.tulips");
}

TEST_F(DailyGift, AGiftThatTheBackEndHasCountedOutlivesTheGameBeingKilled) {
  LogInToTheCalendar();
  const int before = Gold();
  // The reward is still on show when the game is killed, so the gold cannot depend on the player
  // dismissing it.
  Run("tap dailyBox1\nuntil OnPointerClick\nkill\nlaunch\nhome");
  EXPECT_EQ(Gold(), before + 100);
  EXPECT_FALSE(HasDot());
}

TEST_F(DailyGift, ARefusedClaimGivesNothingAndCanBeTriedAgain) {
  LogInToTheCalendar();
  Run("tap dailyBox1\nuntil OnPointerClick\ntap OnPointerClick\nuntil closeButton\ntap "
      "closeButton");
  // Taken after the first gift has been paid, so that anything a refused claim gave would show.
  const int before = Gold();
  // The game now believes what the back-end does not.
  UserDataManager::Instance()->DailyLogin.isReceiveReward = true;

  Run("until ShowPopupDailyReward\ntap ShowPopupDailyReward\nuntil dailyBox1\ntap dailyBox1\nwait "
      "2");
  EXPECT_EQ(Gold(), before);
  // The calendar alone is open, so no reward was announced for the refused claim.
  EXPECT_THAT(State("/popups"), ElementsAre("PopupDailyLogin"));

  // The calendar has not been closed since the refusal, so this tap works only if the refused
  // claim left it usable.
  Run("skip 86400\ntap dailyBox1\nuntil OnPointerClick");
  EXPECT_GT(Gold(), before);
}

TEST_F(DailyGift, ClosingTheCalendarMidClaimKeepsTheGiftAndTheTopBar) {
  LogInToTheCalendar();
  const int before = Gold();
  // Nothing is awaited between the first two taps, so the calendar closes while the claim is still
  // out.
  Run("tap dailyBox1\ntap closeButton\nuntil OnPointerClick\ntap OnPointerClick\nwait 1");
  EXPECT_EQ(Gold(), before + 100);
  EXPECT_THAT(State("/buttons"), Contains("OnSettingButtonClicked"));
}

using DailyGiftOnASlowLine = OnlineJourney;

TEST_F(DailyGiftOnASlowLine, OneClaimIsInFlightAtATime) {
  constexpr char kClaim[] = "daily-login/update";
  Run("until loginGuestButton\ntap loginGuestButton\nuntil dailyBox1");
  // Drops the requests made during login, so that the count at the end covers these taps alone.
  network.Forget();
  // Holds the answer back, so that the second tap comes while the first claim is still waiting.
  network.Break(kClaim, {.kind = Fault::Kind::Delay});
  Run("tap dailyBox1\ntap dailyBox1");
  network.Heal();
  Settle();
  EXPECT_EQ(network.Seen(kClaim).size(), 1);
  EXPECT_EQ(State("/record/gold"), 100);
}

/// How the answer to a claim that the back-end counted goes astray.
class DailyGiftWithItsAnswerLost : public OnlineJourney,
                                   public testing::WithParamInterface<Fault::Kind> {};

TEST_P(DailyGiftWithItsAnswerLost, IsPaidOnceAsTheCalendarShowsItCounted) {
  constexpr char kClaim[] = "daily-login/update";
  Run("until loginGuestButton\ntap loginGuestButton\nuntil dailyBox1");
  // Once only: the game's next look at the calendar gets through and can show that the claim was
  // counted.
  network.Break(kClaim, {.kind = GetParam(), .times = 1});
  Run("tap dailyBox1");
  // A stalled answer takes the game's whole patience.
  Settle();
  Run("until OnPointerClick\ntap OnPointerClick\nuntil closeButton");
  EXPECT_EQ(State("/record/gold"), 100);
  EXPECT_THAT(State("/buttons"), ElementsAre("closeButton"));

  network.Heal();
  Restart();
  LogIn();
  EXPECT_EQ(State("/record/gold"), 100);
  EXPECT_THAT(State("/popups"), testing::IsEmpty());
  // Still one after the restart: the gift was settled without a second claim, which the back-end
  // would have had to refuse or pay again.
  EXPECT_EQ(network.Seen(kClaim).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Each, DailyGiftWithItsAnswerLost,
                         testing::Values(Fault::Kind::Lose, Fault::Kind::Stall));

/// Whether the player of the other environment is this one: a back-end of its own may well give
/// the same id.
class DailyGiftWhoseAnswerIsLost : public OnlineJourney,
                                   public testing::WithParamInterface<bool> {};

TEST_P(DailyGiftWhoseAnswerIsLost, WaitsForItsPlayerAcrossAnotherEnvironment) {
  constexpr char kClaim[] = "daily-login/update";
  Run("until loginGuestButton\ntap loginGuestButton\nuntil dailyBox1");
  // Neither the answer nor the calendar's second look gets back: the claim stays unsettled.
  network.Break(kClaim, {.kind = Fault::Kind::Lose, .times = 1});
  network.Break("daily-login", {.times = 1});
  Run("tap dailyBox1");
  Settle();
  Run("wait 1");
  // The starting point of the test: the claim was made, but the game has paid nothing for it.
  ASSERT_EQ(State("/record/gold"), 0);

  network.Heal();
  const std::string id = State("/record/userId");
  if (GetParam()) {
    // Puts this player's id into the replies, so that the other environment seems to know the same
    // player. The id is captured by value because the network keeps the function for later
    // replies.
    network.Tamper([id](const std::string& reply) {
      return std::regex_replace(reply, std::regex(R"("userId":"[^"]*")"),
                                R"("userId":")" + id + '"');
    });
  }
  Restart();
  // There, the day's gift is claimed and paid.
  Run("tap domainSelect\nuntil Staging\ntap Staging\nuntil loginGuestButton\ntap loginGuestButton\n"
      "until dailyBox1\ntap dailyBox1\nuntil OnPointerClick\ntap OnPointerClick\nuntil "
      "closeButton");
  // Only this environment's own gift: 200 would mean that the unsettled claim had been paid to the
  // wrong record.
  ASSERT_EQ(State("/record/gold"), 100);
  ASSERT_EQ(State("/record/userId") == id, GetParam());
  network.Heal();
  Restart();
  Run("tap domainSelect\nuntil Production\ntap Production");
  LogIn();
  EXPECT_EQ(State("/record/gold"), 100);
  // One claim for each environment; back in the first, the old one was paid without being sent
  // again.
  EXPECT_EQ(network.Seen(kClaim).size(), 2);
}

INSTANTIATE_TEST_SUITE_P(, DailyGiftWhoseAnswerIsLost, testing::Bool(), [](const auto& test) {
  return test.param ? "OfTheSamePlayer" : "OfAnotherPlayer";
});

/// A claim that is still out when the game is killed: one that never arrives, or one that the
/// back-end counts.
class DailyGiftOutlivingTheGame : public OnlineJourney,
                                  public testing::WithParamInterface<Fault::Kind> {};

TEST_P(DailyGiftOutlivingTheGame, IsPaidOnceIfItWasCounted) {
  const bool counted = GetParam() == Fault::Kind::Stall;
  Run("until loginGuestButton\ntap loginGuestButton\nuntil dailyBox1");
  network.Break("daily-login/update", {.kind = GetParam()});
  // Half a second lets the claim leave, and the kill comes before any answer to it.
  Run("tap dailyBox1\nwait 0.5\nkill");
  network.Heal();

  Run("launch\nuntil loginGuestButton\ntap loginGuestButton\nuntil Main\nwait 3");
  // A counted claim is paid at the next login without a tap; one that never arrived leaves the box
  // to be claimed by hand below.
  EXPECT_EQ(State("/record/gold"), counted ? 100 : 0);
  if (counted) {
    EXPECT_THAT(State("/popups"), ElementsAre("PopupRewardReceiving"));
  } else {
    Run("until dailyBox1\ntap dailyBox1\nuntil OnPointerClick");
  }
  Restart();
  LogIn();
  // Both ways end at 100, and the restart before this would expose a second payment.
  EXPECT_EQ(State("/record/gold"), 100);
}

INSTANTIATE_TEST_SUITE_P(Each, DailyGiftOutlivingTheGame,
                         testing::Values(Fault::Kind::Silence, Fault::Kind::Stall));

}  // namespace
}  // namespace lunora::playtest
