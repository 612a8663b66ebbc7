/*
 * Plays whole visits to a level against the running game: in from the home, through a win or a
 * loss, past the popups and back, sometimes with the process killed on the way. Each test lays its
 * own level over the real one, drives it with script lines and taps, then reads the player's
 * record, the level's state or the analytics file. Win returns the expected pay, so the tests
 * compare gold with GoldForWin and not with fixed sums. Kill can also delete the saves, which
 * leaves the back-end's copy as the only source.
 */
#include "engine/device/storage.h"
#include "engine/resources/prefs.h"
#include "engine/resources/resources.h"
#include "foundation/frame/game_constants.h"
#include "foundation/player/user_data_json.h"
#include "journeys/flow/flow_journey.h"
#include "match3/level/level_records.h"
#include "match3/popups/popup_pre_play.h"
#include "match3/popups/popup_win.h"
#include "meta/settings/popup_settings.h"
#include "online/leaderboard/leader_board_manager.h"
#include "playtest/bot/level_player.h"

namespace lunora::playtest {
namespace {

using namespace match3;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kEasyGoal = 1;
// Far more than the short limits used here let a player collect, so playing such a level ends in a
// loss.
constexpr int kHopelessGoal = 999;

class LevelRoads : public FlowJourney {
 protected:
  /// Goes from the home into `level`, a small open board with a goal of `hearts`.
  void Enter(int level, const std::string& limit, int hearts) {
    // The overlay must be in place before the level is entered, or the real level of that number
    // would be loaded. The pre-play popup opens on the first tap, and its own button starts the
    // level.
    OverlayOpenLevel(level, limit, hearts);
    GoHome();
    Run(fmt::format("set level {}\ntap playMatch3Btn", level));
    Press("playButton");
    Run("until Playing");
  }

  /// Gives what the win should pay.
  int Win(int level) {
    Enter(level, "0/4", kEasyGoal);
    EXPECT_EQ(Run("play")["won"], true);
    Run("until PopupWin");
    // The moves left are read while the level still exists, with the popup just open. No gold has
    // to be paid yet at this point.
    return GoldForWin(level, Level().moveLeft);
  }

  void SpendAllLives() {
    while (Record().lives > 0) UserDataManager::Instance()->SpendLive();
  }

  std::string Analytics() { return *Service<Storage>().Read(options.data / "analytics.jsonl"); }

  /// Ends the game with no notice, and starts it again. Without its save, the back-end's copy of
  /// the record is all that is left.
  void Kill(bool loseTheSave) {
    // Nothing gets a chance to save from here on; what the disk and the back-end hold already is
    // all that the next launch can read.
    Run("kill");
    if (loseTheSave) {
      for (const char* file : {"filesuserdata.json", "preferences.json"}) {
        // ASSERT_TRUE leaves the function it stands in, which is why Kill returns void. It also
        // proves that a save existed to be lost.
        ASSERT_TRUE(std::filesystem::remove(options.data / file)) << file;
      }
    }
    Run("launch");
    GoHome();
  }
};

TEST(WinGold, CountsTheLevelTheMovesLeftAndTheFirstWin) {
  // These sums fit ten per level, a hundred per move left and a hundred more for level 1: 10 + 100
  // = 110, 2 * 10 = 20, and 70 + 300 = 370. The last check wants a sum too large for an int held
  // at INT_MAX, not wrapped round.
  EXPECT_EQ(GoldForWin(1, 0), 110);
  EXPECT_EQ(GoldForWin(2, 0), 20);
  EXPECT_EQ(GoldForWin(7, 3), 370);
  EXPECT_EQ(GoldForWin(INT_MAX, 3), INT_MAX);
}

TEST_F(LevelRoads, AWinIsDoubledAndLeadsThroughItsFurnitureToTheNextLevel) {
  const int gain = Win(5);
  // The popup pays a moment after it opens, so the gold is read only after a second.
  Run("wait 1");
  EXPECT_EQ(Record().gold, gain);

  WatchAd("x2RewardButton");
  Run("wait 1");
  EXPECT_EQ(Record().gold, 2 * gain);
  EXPECT_EQ(PopupWin::Instance()->goldReward->text, std::to_string(2 * gain));
  EXPECT_FALSE(Offers("x2RewardButton"));
  EXPECT_THAT(Analytics(), testing::AllOf(HasSubstr("\"level_complete"),
                                          HasSubstr("ads_x2_reward_level_complete")));
  const auto posted = online::LeaderBoardManager::Instance()->userDataDaily.value();
  // The leaderboard gets the doubled gold, but the level counts once.
  EXPECT_EQ(posted.gold_score, 2 * gain);
  EXPECT_EQ(posted.level_score, 1);

  Run("tap closeButton\nuntil PopupRewardReceiving");
  Press("OnPointerClick");
  Press("playButton");
  // Five lives are still there: a win costs none. The one piece of furniture is the prize
  // collected on the way.
  Run("until Playing\nexpect /level/number 6\nexpect /record/lives 5");
  EXPECT_EQ(Record().listFurniture.size(), 1u);
}

TEST_F(LevelRoads, DoublingBeforeTheFirstPaymentPaysTwiceInAll) {
  const int gain = Win(2);
  // The gold is still 0 when the ad is asked for, so the popup owes the plain pay and the doubling
  // together. Neither may swallow the other, and neither may be paid again on closing.
  Run("wait 0.2\nexpect /record/gold 0\ntap x2RewardButton\nwait 5.1");
  Run("tap closeButton\nuntil playButton");
  EXPECT_THAT(State("/popups"), ElementsAre("PopupPrePlay"));
  Run("tap closeButton\nuntil Main");
  EXPECT_EQ(Record().gold, 2 * gain);
}

TEST_F(LevelRoads, QuittingTheAppAtTheWinLosesNoGold) {
  const int gain = Win(2);
  // The check for 0 shows that the popup has not paid yet, so the gold found after the launch must
  // come from what was saved.
  Run("expect /record/gold 0\nquit\nlaunch");
  GoHome();
  EXPECT_EQ(Record().gold, gain);
}

TEST_F(LevelRoads, AWinOutlivesTheGameBeingKilledAtItsPopup) {
  enum class Moment { AtTheWin, BeforeThePayment, AfterThePayment };
  const struct {
    const char* name;
    Moment kill;
    bool loseTheSave;
  } kills[] = {
      // Before the watch has looked: only the save at the win holds the level and the gold.
      {"at the win, from the device", Moment::AtTheWin, false},
      {"before the popup pays, from the device", Moment::BeforeThePayment, false},
      {"before the popup pays, from the back-end", Moment::BeforeThePayment, true},
      {"after the popup has paid, from the device", Moment::AfterThePayment, false},
      {"after the popup has paid, from the back-end", Moment::AfterThePayment, true},
  };
  // Each wins a level of its own, which no earlier copy of the record holds.
  int level = 5;
  for (const auto& [name, kill, loseTheSave] : kills) {
    SCOPED_TRACE(name);
    // The rounds play levels 7, 9, 11, 13 and 15, so each starts beyond the level that the round
    // before has reached: winning 7 leaves the record at 8.
    level += 2;
    Enter(level, "0/4", kEasyGoal);
    // Earlier rounds have already paid into this record, so only the difference counts.
    const int gold = Record().gold;
    // Played frame by frame, because the script's play command gives no hold on the very frame at
    // which the win is decided. The bound of 3600 frames turns a level that never ends into a
    // failure.
    for (int turn = 0; Level().gameStatus() != GameState::PreWinAnimations; ++turn) {
      ASSERT_LT(turn, 60 * 60) << "the level is not won";
      // While pieces are still moving no turn is taken, but the frame below must run all the same,
      // or the board would never settle.
      if (BoardTakesMoves()) TakeTurn(Player());
      Player().Frame();
    }
    const int gain = GoldForWin(level, Level().moveLeft);
    if (kill != Moment::AtTheWin) Run("until PopupWin");
    // Leaves time for the payment, and for the back-end's copy to take it in before the kill.
    if (kill == Moment::AfterThePayment) Run("wait 20");
    Kill(loseTheSave);
    EXPECT_EQ(Record().level, level + 1);
    // One gain exactly: a lost payment would show as too little, and one repeated after the launch
    // as too much.
    EXPECT_EQ(Record().gold, gold + gain);
  }
}

TEST_F(LevelRoads, ALevelGivenUpOutlivesTheGameBeingKilledOnTheWayHome) {
  for (const bool loseTheSave : {false, true}) {
    SCOPED_TRACE(loseTheSave ? "from the back-end" : "from the device");
    Enter(2, "0/1", kHopelessGoal);
    // Losing a life moves the time at which the lives are full again further off. Comparing times
    // works in both rounds, though the second begins with a life already missing.
    const int64_t fullAt = Record().liveFullAt;
    Run("play");
    Press("QuitGame");
    Press("yesButton");
    Run("wait 0.2");
    const int64_t spent = Record().liveFullAt;
    // Without this the last check could pass on a life that was never taken.
    ASSERT_GT(spent, fullAt);
    Kill(loseTheSave);
    EXPECT_EQ(Record().liveFullAt, spent);
  }
}

TEST_F(LevelRoads, ASwitchTurnedInThePauseMenuOutlivesTheGameBeingKilledASecondLater) {
  const auto saved = [this] {
    // Parses the file on the disk at each call, so it tells what a kill would leave and not what
    // the game has in memory.
    return ReadUserData(*Service<Storage>().Read(options.data / "filesuserdata.json")).settings;
  };
  // On a device that cannot keep up, a frame is longer than the game's clock lets it be.
  for (const double frame : {Driver::kFrameSeconds, 1.0}) {
    SCOPED_TRACE(frame);
    Enter(2, "0/20", kHopelessGoal);
    Run("tap ShowPauseMenu");
    Press("Sound");
    // Just after the save of the first switch, the watch's next look is as far off as can be.
    const int sound = Record().settings.sound_vfx_volume;
    ASSERT_TRUE(Player().RunUntil([&] { return saved().sound_vfx_volume == sound; }, 1));
    const int before = Record().settings.music_volume;
    Run("tap Music");
    const int music = Record().settings.music_volume;
    // Had the tap changed nothing, the value found after the kill would prove nothing.
    ASSERT_NE(music, before);
    // One second passes either way: a single frame of 1.0, or as many short ones as fill it. The
    // save must keep to real time even when the game's own clock falls behind.
    for (double passed = 0; passed < 1; passed += frame) Player().Frame(frame);
    Kill(/*loseTheSave=*/false);
    EXPECT_EQ(Record().settings.music_volume, music);
  }
}

TEST_F(LevelRoads, AnInterstitialComesBetweenAWinAndTheNextLevel) {
  Win(3);
  Run("wait 50\ntap closeButton");
  // Closing the win popup brings the ad first; the popup for level 4 must still follow once the ad
  // is skipped.
  EXPECT_TRUE(Shows("Test ad"));
  Run("tap SkipAd\nuntil playButton");
  EXPECT_TRUE(Shows("LEVEL 4"));
}

TEST_F(LevelRoads, ALossIsContinuedOnceAndGivingUpCostsOneLife) {
  Enter(2, "0/1", kHopelessGoal);
  Run("play");
  Press("QuitGame");
  // Closing the question goes back to the offer, so nothing is given up yet and the continue is
  // still to be had.
  Run("until yesButton\ntap closeButton");

  WatchAd("continueAdsButton");
  Run("until Playing\nexpect /level/limit 5\nplay\nuntil QuitGame");
  // The second loss of the same visit offers no ad.
  EXPECT_FALSE(Offers("continueAdsButton"));

  Press("QuitGame");
  Press("yesButton");
  // Two losses in one visit, yet the lives go from 5 to 4 only, and the level stays where it was.
  Run("until Main\nexpect /record/lives 4\nexpect /record/level 2");
  EXPECT_THAT(Analytics(),
              testing::AllOf(HasSubstr("level_temp_failed"), HasSubstr("level_really_failed"),
                             HasSubstr("level_quit")));
}

TEST_F(LevelRoads, AContinueOnTimeGivesSecondsAndASkippedAdUsesItUp) {
  Enter(2, "1/2", kHopelessGoal);
  Press("continueAdsButton");
  Run("tap SkipAd\nwait 1\nexpect /level/state \"GameOver\"");
  // The skipped ad gives no time, but it does use up the continue.
  EXPECT_FALSE(UserDataManager::Instance()->canBuyMoves);

  // The button stays for as long as this showing does.
  WatchAd("continueAdsButton");
  // The clock is already running again when it is read, hence the tolerance of one second.
  EXPECT_NEAR(Level().Limit, 30, 1);
  EXPECT_TRUE(Level().IsPlaying());
}

TEST_F(LevelRoads, WithoutLivesOnlyTheRefillLeadsOn) {
  GoHome();
  SpendAllLives();
  Run("tap playMatch3Btn");
  Press("Bonus1");
  Run("tap playButton\nwait 0.3");
  EXPECT_TRUE(Shows("Not enough lives to play"));
  // The refusal keeps the player at home and must not use up the bonus chosen before it, which
  // still counts 2.
  Run("wait 3\nexpect /scene \"Main\"\nexpect /record/bonusData/0/num 2");

  WatchAd("refillLiveButton");
  EXPECT_EQ(Record().lives, 5);
  EXPECT_FALSE(Offers("refillLiveButton"));
  Run("tap playButton\nuntil game");
}

TEST_F(LevelRoads, UnlimitedLivesLetAPlayerWithNoneIn) {
  GoHome();
  SpendAllLives();
  UserDataManager::Instance()->AddUnlimitedLives(600);
  Run("tap playMatch3Btn");
  Press("playButton");
  Run("until game 5");
}

TEST_F(LevelRoads, ALifeThatCameBackDuringALevelCounts) {
  Win(2);
  SpendAllLives();
  Press("closeButton");
  // The time is skipped while the popup stands open, so the popup has to notice the new life
  // without being opened again.
  Run("until refillLiveButton\nskip 125\ntap playButton\nuntil PrepareGame 5");
}

TEST_F(LevelRoads, ThePrePlayPopupWaitsForOneThatIsOpeningAndStaysDuringTheTutorial) {
  GoHome();
  meta::PopupSettings::Show();
  // Asked for while the settings are still opening, it has to be kept and shown afterwards, not
  // dropped.
  PopupPrePlay::Show();
  Run("until playButton 2");

  // Set only once the popup is open, so what is tested is the closing: in this tutorial state the
  // close button must do nothing.
  Prefs::SetInt(GameConstants::TUTORIAL_STATE, 2);
  Run("tap closeButton\nwait 1");
  EXPECT_TRUE(PopupPrePlay::IsOpen());
}

}  // namespace
}  // namespace lunora::playtest
