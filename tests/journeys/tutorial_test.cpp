/*
 * Plays a first launch through the tutorial and checks that it reaches its end: by the straight
 * way, after lost levels, after playing on early, after random input, and after a quit or kill at
 * many stops. FollowUntil and FollowTo bring the game to a chosen point by doing what the screen
 * asks. A test then steps out of line there and usually follows on until IsOver. The step held by
 * BasicTutorialManager tells where the tutorial stands, and a single bed, bought and placed, is
 * the usual proof that it went well.
 */
#include "engine/render/camera.h"
#include "foundation/hud/hud_manager.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/tutorial/basic_tutorial_manager.h"
#include "home/edit/adjust_panel.h"
#include "home/menu/menu_manager.h"
#include "home/room/grid_system_manager.h"
#include "journeys/journey.h"
#include "match3/level/level_manager.h"
#include "match3/level/level_records.h"
#include "match3/popups/popup_win.h"
#include "playtest/bot/board_hands.h"
#include "playtest/screen_probe.h"
#include "tutorial/flow/step_rules.h"
#include "tutorial/overlay/speech.h"

namespace lunora::playtest {
namespace {

using enum TutorialState;
using testing::ElementsAre;

/// A first launch, and a player who does what the screen asks.
class Tutorial : public Journey {
 protected:
  // Set in the constructor so that it holds before the game is first launched.
  Tutorial() { options.skipTutorial = false; }

  static TutorialState Step() { return BasicTutorialManager::Instance()->tutorialState; }
  static UserDataOOP& Record() { return UserDataManager::Instance()->UserData; }
  // The room is asked for as well as the step, because Done by itself does not say that the home
  // scene is loaded.
  static bool IsOver() { return home::GridSystemManager::Instance() && Step() == Done; }

  void TapAside() { Run("tap 300 20"); }

  // The condition is given 0.7 seconds to come true before each act, so a state already reached is
  // left undisturbed. After 200 acts without success it throws with the game's state in the
  // message, where it would otherwise loop forever.
  void FollowUntil(const std::function<bool()>& reached) {
    for (int turn = 0; !Player().RunUntil(reached, 0.7); ++turn) {
      if (turn == 200) throw std::runtime_error("stuck at " + Run("state").dump());
      ObeyTutorial(Player());
    }
  }

  /// Follows until that step is stored and that button can be tapped.
  void FollowTo(TutorialState step, std::string_view button) {
    FollowUntil([=] { return Step() == step && FindTappable(button); });
  }

  void ExpectBedInRoom() {
    ASSERT_EQ(Record().listFurniture.size(), 1u);
    EXPECT_TRUE(Record().listFurniture[0]->isPlaced);
  }

  // Compares the world point under one fixed screen point before and after a pinch and a drag.
  // Either zooming or panning moves it, so one comparison covers both.
  bool CameraGivesWay() {
    const auto view = [] { return Camera::Main()->ScreenToWorld(Vec2(0)); };
    const Vec2 before = view();
    Run("pinch 200\ndrag 900 150 700 250");
    return view() != before;
  }
};

TEST_F(Tutorial, LeadsFromTheWelcomeToABedInTheRoomAndThenLetsGo) {
  // Called for its effect: the manager subscribed to below needs a running game.
  Player();
  std::vector<TutorialState> steps;
  const Subscription watch = BasicTutorialManager::Instance()->mainStateSet.Connect([&] {
    // A step is noted at its first appearance only, so one that is set again does not upset the
    // order compared at the end.
    if (std::ranges::count(steps, Step()) == 0) steps.push_back(Step());
  });

  // At each stop, only the way on takes touches.
  const auto expectOnly = [&](TutorialState step, const std::string& button) {
    FollowTo(step, button);
    // Nor does the back key close a popup, not even one behind.
    const std::vector<std::string> popups = OpenPopups();
    Run("wait 1\nkey Escape\nwait 0.5");
    EXPECT_EQ(OpenPopups(), popups);
    // A subset, because the speech's own button may or may not be showing at that moment. Any
    // third button fails the check.
    EXPECT_THAT(State("/buttons").get<std::vector<std::string>>(),
                testing::IsSubsetOf({button, std::string("TutorialStep")}));
  };
  expectOnly(PreGamePlay, "playMatch3Btn");
  FollowUntil([] { return Step() == WinFirstGame && IsPopupOpen("PopupPrePlay"); });
  expectOnly(TaskBuyStuff, "shopBtn");
  expectOnly(TaskBuyStuff, "cottage.bed");
  expectOnly(TaskBuyStuff, "confirmBtn");
  expectOnly(TaskReconstruct, "buttonPopupInventory");
  expectOnly(TaskReconstruct, "cottage.bed");
  FollowTo(TaskReconstruct, "CopyAdjustFurn");
  Run("wait 1\nkey Escape");
  // The same gesture does move the camera once the tutorial is over, which shows that it is the
  // tutorial holding it still here.
  EXPECT_FALSE(CameraGivesWay());
  FollowUntil(IsOver);

  EXPECT_THAT(steps, ElementsAre(Welcome, PreGamePlay, PreGamePlayPopup, WinFirstGame, TaskBuyStuff,
                                 TaskBuyStuffPopUp, TaskBuyStuffConfirmPopup, TaskReconstruct,
                                 taskReconstructInventoryPopup, TaskReconstructFinish,
                                 finishTutorial, Done));
  ExpectBedInRoom();
  EXPECT_TRUE(HUDManager::Instance()->settingComponent->IsActive());
  EXPECT_TRUE(CameraGivesWay());
  // Walks through shop, inventory and adjusting again, now with a stool, to show that nothing of
  // the tutorial still bars the way. Here the piece in hand can be cancelled, which is refused for
  // the bed.
  Run(R"(set gold 1000
         tap shopBtn
         until Seat
         tap Seat
         until cottage.stool
         tap cottage.stool
         until confirmBtn
         tap confirmBtn
         until ButtonRightEvent
         tap ButtonRightEvent
         wait 1
         tap PopupMyInventory/cottage.stool
         until CancelAdjustFurn
         tap CancelAdjustFurn
         until playMatch3Btn
         expect /tutorial 0)");
}

TEST_F(Tutorial, ATapCompletesTheLineBeingTypedAndOnlyTheNextOneLeadsOn) {
  Run("until loginGuestButton\ntap loginGuestButton\nuntil Main\nwait 1.5\nexpect /buttons []");
  FollowTo(Welcome, "TutorialStep");
  const auto& lines = BasicTutorialManager::Instance()->welcomeDialog.listDialog;
  const auto& speech = *Find::First<tutorial::Speech>();
  // A line takes two taps: the first completes its text and shows the sign to go on, the second
  // leads to the next line.
  for (const std::string& line : lines) {
    EXPECT_TRUE(speech.IsTyping());
    TapAside();
    EXPECT_EQ(speech.dialogueText->text, line);
    EXPECT_TRUE(speech.dialogueNext->IsActive());
    TapAside();
  }
  // Taps left over from the talk must neither skip a step nor open anything.
  for (int i = 0; i < 5; ++i) TapAside();
  EXPECT_EQ(Step(), PreGamePlay);
  EXPECT_THAT(OpenPopups(), testing::IsEmpty());
}

TEST_F(Tutorial, LosingTheLastLifeOnTheFirstLevelStillLeadsToTheEnd) {
  FollowUntil(BoardTakesMoves);
  // Four of the five lives go here and the lost level takes the last. Setting Limit to 1 is what
  // makes the bot lose.
  for (int i = 1; i < 5; ++i) UserDataManager::Instance()->SpendLive();
  match3::LevelManager::THIS().Limit = 1;
  ASSERT_EQ(Run("play")["won"], false);
  FollowTo(PreGamePlay, "playMatch3Btn");
  EXPECT_EQ(Record().lives, 0);
  FollowUntil(IsOver);
  ExpectBedInRoom();
}

TEST_F(Tutorial, PlayingTheNextLevelAtOnceStillLeadsToTheEnd) {
  FollowUntil([] { return Step() == WinFirstGame && IsPopupOpen("PopupPrePlay"); });
  // Goes straight on from the popup to level 2, where the tutorial would have led home.
  Run("until playButton\ntap playButton\nuntil Playing");
  EXPECT_EQ(State("/level/number"), 2);
  Run("play");
  FollowUntil(IsOver);
  ExpectBedInRoom();
}

TEST_F(Tutorial, AfterALaterLossTheWordsAtHomeStillSpeakOfTheFirstWin) {
  FollowUntil([] { return Step() == WinFirstGame && IsPopupOpen("PopupPrePlay"); });
  Run("until playButton\ntap playButton\nuntil Playing");
  match3::LevelManager::THIS().Limit = 1;
  ASSERT_EQ(Run("play")["won"], false);
  Run("until QuitGame\ntap QuitGame\nuntil yesButton\ntap yesButton\nuntil Main");
  ASSERT_EQ(Record().lives, 4);
  // The loss on the second level must leave the stored step at WinFirstGame, or the talk at home
  // would not be about the first win.
  FollowTo(WinFirstGame, "TutorialStep");
  TapAside();
  EXPECT_THAT(Find::First<tutorial::Speech>()->dialogueText->text, testing::HasSubstr("first"));
}

TEST_F(Tutorial, TheButtonOfAnEarlierStepEndsNoLaterOne) {
  FollowTo(TaskReconstructFinish, "TutorialStep");
  const home::MenuManager& menu = *home::MenuManager::Instance();
  // The handlers are called directly, so they run whether or not a finger could reach the buttons.
  // The stored step must stay where it is.
  menu.shopBtn->onClick();
  menu.buttonPopupInventory->onClick();
  Run("wait 0.5");
  EXPECT_EQ(Step(), TaskReconstructFinish);
}

TEST_F(Tutorial, TheBedInHandLeavesItOnlyToBePlaced) {
  FollowUntil([] { return Step() == TaskReconstruct && FindTappable("CopyAdjustFurn"); });
  home::MenuManager& menu = *home::MenuManager::Instance();
  const GameObject& panel = *menu.uiAdjutsFurn->adjustFurnBG;
  for (const char* name : {"RemoveAdjustFurn", "CancelAdjustFurn"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(FindTappable(name));
    // Refused also when the press comes by another way than a finger.
    panel.FindChild(name)->Get<Button>()->onClick();
    // The back key is one more way to drop the bed, and it must fail too.
    Run("key Escape\nwait 1");
    EXPECT_TRUE(menu.IsOnAdjustMode());
    EXPECT_EQ(Step(), TaskReconstruct);
  }
  FollowUntil(IsOver);
  ExpectBedInRoom();
}

TEST_F(Tutorial, TheLeastThatTheFirstLevelPaysBuysTheBed) {
  FollowTo(Welcome, "TutorialStep");
  // Overwrites the gold with the pay for winning level 1 with no move left, so nothing else the
  // player was given can help to cover the price.
  Record().gold = match3::GoldForWin(/*level=*/1, /*moveLeft=*/0);
  EXPECT_TRUE(tutorial::CanBuyFirstBed());
}

TEST_F(Tutorial, AMonkeyCannotDerailIt) {
  FollowTo(WinFirstGame, "TutorialStep");
  // Going one at a time lets the loop stop as soon as the tutorial is over. Wherever it leaves the
  // game, obedience must still lead to the end, with one piece of furniture bought and not two.
  for (int i = 0; i < 200 && !IsOver(); ++i) Run("monkey 1");
  FollowUntil(IsOver);
  EXPECT_EQ(Record().listFurniture.size(), 1u);
}

struct Stop {
  TutorialState step;
  const char* button;
};

/// Where the game ends, and whether it is killed there.
class TutorialRestart : public Tutorial,
                        public testing::WithParamInterface<std::tuple<Stop, bool>> {};

TEST_P(TutorialRestart, LeadsOnToTheEnd) {
  const auto [stop, killed] = GetParam();
  FollowTo(stop.step, stop.button);
  Run(killed ? "kill\nlaunch" : "quit\nlaunch");
  // Being at home with a step other than Done shows that the tutorial was taken up again after the
  // relaunch, not skipped. Waiting for IsOver alone would not tell the two apart.
  FollowUntil([] { return home::GridSystemManager::Instance() && Step() != Done; });
  FollowUntil(IsOver);
  // Also a killed game, which saved nothing as it ended, comes back with the gold for the bed.
  ExpectBedInRoom();
  Run("until playMatch3Btn\nuntil shopBtn");
}

// A step alone does not fix the place: PreGamePlay has three stops, told apart by the button that
// can be tapped.
constexpr Stop kStops[] = {{Welcome, "TutorialStep"},
                           {PreGamePlay, "playMatch3Btn"},
                           {PreGamePlay, "playButton"},
                           {PreGamePlay, "Hammer"},
                           {WinFirstGame, "x2RewardButton"},
                           {TaskBuyStuff, "shopBtn"},
                           {TaskBuyStuff, "cottage.bed"},
                           {TaskBuyStuff, "confirmBtn"},
                           {TaskReconstruct, "OnPointerClick"},
                           {TaskReconstruct, "buttonPopupInventory"},
                           {TaskReconstruct, "cottage.bed"},
                           {TaskReconstruct, "buttonConfirmAdjustFurn"},
                           {TaskReconstructFinish, "TutorialStep"},
                           {finishTutorial, "TutorialStep"}};

INSTANTIATE_TEST_SUITE_P(, TutorialRestart,
                         testing::Combine(testing::ValuesIn(kStops), testing::Bool()),
                         [](const auto& test) {
                           // Combine varies its last parameter fastest, so two neighbouring
                           // indices share a stop: index 4 is QuitAtStop2 and index 5 is
                           // KilledAtStop2.
                           return fmt::format("{}AtStop{}",
                                              std::get<bool>(test.param) ? "Killed" : "Quit",
                                              test.index / 2);
                         });

}  // namespace
}  // namespace lunora::playtest
