/*
 * Plays levels through the buttons and keys a player would use, then reads back labels, sprites,
 * sounds, the saved record and the analytics file. Arrange gives a test an exact board, while
 * StartLevel with kAnyBoard serves where the pieces do not matter. Run takes a script of taps and
 * waits, and its "until" steps hold the test back until the game has reached the named state or
 * object. The last part repeats one layout check at several window widths.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "foundation/lists/button_toggle.h"
#include "foundation/player/user_data_manager.h"
#include "journeys/board/board_journey.h"
#include "match3/board/item.h"
#include "match3/global/init_script.h"
#include "match3/hud/targets_group.h"
#include "match3/menus/level_menus.h"
#include "match3/turn/ai.h"

namespace lunora::playtest {
namespace {

using namespace match3;
using LevelScreen = BoardJourney;

// A goal shows either its remaining count or a check mark. The active state of the text object
// decides which, so the result is a number such as "3" or a sprite name such as "goal_met".
std::string MarkOfGoal(std::size_t index) {
  const TargetIcon& icon = *TargetsGroup::GuiObj(index);
  return icon.textObj->Object().IsActive() ? icon.textObj->text : icon.checkObject->sprite->name;
}

TEST_F(LevelScreen, GoalsShowTheirCountsAndMarksThroughALossAndAContinue) {
  // Moving the last piece of the top row one cell left makes "aaab", a match of three hearts. That
  // meets the first goal with the only move there is, and leaves the second goal at 0 of 5, so the
  // level is lost.
  Arrange({"aaba", "...."},
          {.limit = "0/1", .goals = R"({"type": "COLLECT", "icon": "heart", "targetCount": 3},
                                       {"type": "COLLECT", "icon": "leaf", "color": 4, "targetCount": 5})"});
  EXPECT_EQ(MarkOfGoal(0), "3");

  Play({{3, 0}, {2, 0}});
  Run("until PopupLose");
  EXPECT_EQ(MarkOfGoal(0), "goal_met");
  EXPECT_EQ(MarkOfGoal(1), "goal_missed");

  // Continuing takes the missed mark away again and brings back the count, still 5 because none
  // was collected.
  Run("until continueAdsButton\ntap continueAdsButton\nuntil Playing\nwait 0.1");
  EXPECT_EQ(MarkOfGoal(1), "5");
}

TEST_F(LevelScreen, TheClockTurnsRedAndWarnsOnceInItsLastHalfMinute) {
  StartLevel(kAnyBoard, {.limit = "1/70"});
  const Label& clock = *Find::Named("Limit")->Get<Label>();
  ASSERT_TRUE(Player().RunUntil([] { return Level().Limit == 65; }));
  // RunUntil stops as soon as the count is 65, so one more frame lets the label catch up with it.
  Player().Frame();
  EXPECT_EQ(clock.text, "01:05");
  EXPECT_EQ(clock.style.color, kWhite);

  ASSERT_TRUE(Player().RunUntil([] { return Level().Limit == 15; }, 90));
  Run("until Playing\nwait 0.1");
  EXPECT_NE(clock.style.color, kWhite);
  // The clock has gone from above 30 down to 15 by now, so a warning repeated every second would
  // be heard many times.
  EXPECT_EQ(TimesHeard("timeOut"), 1);
}

TEST_F(LevelScreen, ThePauseMenuChangesTheSettingsAtOnceAndShowsThemAgain) {
  Arrange({"aaba", "...."});
  Run("tap ShowPauseMenu\nuntil Sound\ntap Sound\ntap Music\ntap Vibrate\ntap Play");
  const UserSettingOOP& settings = UserDataManager::Instance()->UserData.settings;
  EXPECT_EQ(settings.sound_vfx_volume, 0);
  EXPECT_EQ(settings.music_volume, 0);
  EXPECT_FALSE(settings.is_vibration);
  // Forgets the sounds of the taps in the menu, so that the list holds only what the match below
  // makes.
  Player().Heard().clips.clear();
  Play({{3, 0}, {2, 0}});
  EXPECT_THAT(Player().Heard().clips, testing::IsEmpty());

  Arrange({"aaba", "...."});
  Run("key Escape\nuntil Sound");
  // The settings have to outlive the board they were changed on: a new one is in play here, and
  // the switch must come up as off.
  EXPECT_FALSE(Find::Named("Sound")->Get<ButtonToggle>()->On->IsActive());
  Run("tap Sound\ntap Music\ntap Play");
  Play({{3, 0}, {2, 0}});
  // The same match that was silent above is heard again once the switches are turned back.
  EXPECT_GT(TimesHeard("normal"), 0);
  EXPECT_EQ(Player().Heard().music, "Music_Game");
}

TEST_F(LevelScreen, ClosingThePauseMenuDoesNotReviveALostLevel) {
  StartLevel(kAnyBoard, {.limit = "1/3"});
  // The three seconds run out while the menu is open, so Play is tapped when the level is already
  // lost. The tap must not put the state back to Playing.
  Run("tap ShowPauseMenu\nuntil GameOver\ntap Play");
  EXPECT_EQ(State("/level/state"), "GameOver");
}

TEST_F(LevelScreen, ThePauseMenuHoldsItsSwitchesAndTheWayBackToPlay) {
  StartLevel(kAnyBoard);
  Run("tap ShowPauseMenu\nuntil Play");
  // The match is exact, so a button of the board that was still listed behind the menu would fail
  // it too.
  EXPECT_THAT(State("/buttons"),
              testing::UnorderedElementsAre("Sound", "Music", "Vibrate", "Play", "closeButton"));
}

TEST_F(LevelScreen, GivingUpCostsALifeAndBothEndsAreReported) {
  StartLevel(kAnyBoard, {.limit = "1/3"});
  // Read after the level has begun, so the life counted below is one lost by giving up and not one
  // taken on entry.
  const int lives = State("/record/lives");
  Run("until QuitGame\ntap QuitGame\nuntil yesButton\ntap yesButton\nuntil Main");
  EXPECT_EQ(State("/record/lives"), lives - 1);

  std::ifstream file(options.data / "analytics.jsonl");
  const std::string events(std::istreambuf_iterator<char>(file), {});
  for (const char* event : {"OnEnterGame", "level_start", "level_quit"}) {
    EXPECT_THAT(events, testing::HasSubstr(event));
  }
}

TEST_F(LevelScreen, ALevelThatIsWonBehindThePauseMenuClosesIt) {
  Arrange({"-..a", "...."},
          {.limit = "0/1", .goals = R"({"type": "COLLECT", "icon": "heart", "targetCount": 1})"});
  // The tapped stripe clears its row and with it the heart at the far end. MakeMove is used here
  // so that the menu can be opened while the blast is still under way, and the win then arrives
  // behind it.
  MakeMove(Player(), {{0, 0}, {0, 0}});
  Run("tap ShowPauseMenu\nuntil Play\nuntil PreWinAnimations\nwait 0.5");
  EXPECT_THAT(State("/buttons"), testing::Not(testing::Contains(testing::AnyOf("Play", "Sound"))));
}

// No level of ours shows these menus, but a scene that adds one gets what its name promises.
TEST_F(LevelScreen, TheSpareMenusActByTheirNames) {
  StartLevel(kAnyBoard);
  GameObject& canvas = *Find::Named("CanvasGlobal");
  // Adds the menu under the global canvas and activates it, so a caller that needs it hidden has
  // to switch it off again.
  const auto open = [&canvas](const char* name) -> AnimationManager& {
    AnimationManager& menu = AddLevelMenu(canvas, name, "", {600, 400}).manager;
    menu.Object().SetActive(true);
    return menu;
  };
  for (const char* word : {"gratzWord", "gratzWord 2", "NoMoreMatches", "CompleteLabel"}) {
    AnimationManager& label = open(word);
    label.OnFinished();
    EXPECT_FALSE(label.Object().IsActiveSelf()) << word;
  }

  // A reference to the live counter: setting it changes what the player owns, and reading it later
  // shows what the menu took. 11 gems are one too few to go on, and 12 are spent to the last.
  int& gems = Service<LevelCounters>().Gems;
  gems = 11;
  AnimationManager& goOn = open("MenuPreGameOver");
  GameObject& failed = open("MenuFailed").Object();
  // Hidden first, so that being active at the end can only come from closing the other menu.
  failed.SetActive(false);
  goOn.Play();
  EXPECT_EQ(State("/level/state"), "Playing");
  gems = 12;
  goOn.Play();
  EXPECT_EQ(gems, 0);
  EXPECT_EQ(State("/level/state"), "WaitAfterClose");
  goOn.CloseMenu();
  EXPECT_TRUE(failed.IsActiveSelf());

  open("MenuComplete").CloseMenu();
  Run("until Main");
  EXPECT_EQ(UserDataManager::Instance()->Level(), kLevel + 1);
}

TEST_F(LevelScreen, TheBackdropIsThatOfTheLevelInPlay) {
  GoHome();
  LoadLevel(Player(), 21);
  AwaitBoard(Player());
  EXPECT_EQ(Find::Named("CanvasBackground")->GetInChildren<Image>()->sprite->name, "seaside");
}

TEST_F(LevelScreen, OnlyTheFirstLevelShowsTheHandAndAnyPressEndsIt) {
  StartLevel(kAnyBoard);
  Run("wait 6");
  EXPECT_EQ(Find::Named("Hand"), nullptr);

  LoadLevel(Player(), 1);
  ASSERT_TRUE(Player().RunUntil([] { return Find::Named("Hand"); }));
  // The piece is held on to, because it is looked at again after the hint has ended.
  const Ref<Item> hinted = AI::Instance()->tipItem;
  // A copy, not a reference, so the layer of the sheet can still be compared once the hand is
  // gone.
  const Sorting sheet = *Find::Named("Sheet")->Get<Image>()->sorting;
  EXPECT_GT(hinted->sprRenderer->sorting, sheet);
  // The last wait is as long as the one on the other level, which gives the hand time to come back
  // if the press had only hidden it.
  Run("wait 3\ntap 640 30\nwait 6");
  EXPECT_EQ(Find::Named("Hand"), nullptr);
  EXPECT_LT(hinted->sprRenderer->sorting, sheet);
}

class LevelScreenShape : public BoardJourney, public testing::WithParamInterface<int> {};

TEST_P(LevelScreenShape, TheBoardIsWholeAndClearOfTheGoals) {
  // Has to be set before StartLevel. With a height of 720 the widths give screens of 4:3, 16:9 and
  // 7:3.
  options.size = {GetParam(), 720};
  for (const std::size_t side : {9, 11}) {
    StartLevel(BoardDrawing(side, std::string(side, 'a')));
    const int last = static_cast<int>(side) - 1;
    // Half a cell and the frame.
    const float margin = 0.6f * Screen::Size().y / 2 / Camera::Main()->size;
    // Y grows upward on this screen, so the outer corner of the first cell lies at less x and more
    // y. The margin turns world units into pixels: with a camera size of 6, 720 pixels give 60 to
    // a unit and a margin of 36.
    const Vec2 topLeft = CellPoint({0, 0}) + Vec2(-margin, margin);
    EXPECT_LT(topLeft.y, Screen::Size().y) << side;
    EXPECT_GT(CellPoint({last, last}).y, margin) << side;
    const Rect goals = Find::Named("GoalColumn")->ScreenRect();
    EXPECT_GE(goals.min.x, 0) << side;
    EXPECT_LE(goals.max.x, topLeft.x) << side;
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, LevelScreenShape, testing::Values(960, 1280, 1680));

}  // namespace
}  // namespace lunora::playtest
