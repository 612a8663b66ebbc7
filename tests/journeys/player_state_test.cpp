/*
 * Checks the rules that the player's state and the configuration keep when they are fed odd
 * values: broken replies, sizes past the limit, tutorial steps in storage that don't fit the
 * level. Most of it calls the managers directly on a game that is already at home. The clock test
 * at the end goes through a relaunch instead, because its time service is named in the settings
 * file.
 */
#include "engine/core/time.h"
#include "engine/resources/prefs.h"
#include "foundation/config/game_data_manager.h"
#include "foundation/frame/game_constants.h"
#include "foundation/time/net_clock.h"
#include "foundation/tutorial/basic_tutorial_manager.h"
#include "journeys/at_home.h"

namespace lunora::playtest {
namespace {

using PlayerState = AtHome;

TEST_F(PlayerState, ABadConfigurationReplyChangesNothing) {
  GameDataManager& config = *GameDataManager::Instance();
  const auto catalogue = config.GameConfigData.listFurniture;
  ASSERT_FALSE(catalogue.empty());
  // Nothing at all, something that isn't JSON, and JSON whose parts have the wrong shape. The last
  // parses without error, so it is the reading of its fields that must not empty the catalogue.
  for (const char* reply : {"", "<html>", R"({"data": {"furniture": [], "gamePlay": 3}})"}) {
    config.GetGameConfigServer(reply);
    EXPECT_EQ(config.GameConfigData.listFurniture, catalogue);
  }
}

TEST_F(PlayerState, EveryKindOfRewardHasAnIcon) {
  const GameDataManager& config = *GameDataManager::Instance();
  for (int kind = 0; kind <= static_cast<int>(RewardGroupType::Heart); ++kind) {
    for (int item = 0; item < 3; ++item) {
      EXPECT_TRUE(config.GetSpriteBelongToBonusReward({RewardGroupType{kind}, item, 1})) << kind;
    }
  }
  for (const UserBonusData& slot : User().UserData.bonusData) {
    EXPECT_TRUE(slot.EnabledIcon() && slot.DisabledIcon() && slot.UnlimitedIcon());
  }
}

TEST_F(PlayerState, RoomsAreCappedAndAMissingOneIsOfTheUsualSize) {
  // A length of 32 is past the limit and is held at 28, which also counts as fully expanded.
  User().SetFloorLength(32);
  EXPECT_EQ(User().FloorLength(), 28);
  EXPECT_TRUE(User().MaxExpand());

  // A reply without the room's details must throw. The chapter is then left without a room: the
  // width of 20 set there has nowhere to go, and 16 is read back.
  EXPECT_THROW(User().CreateChapter(R"({"data": {"chapterId": 1}})"), std::exception);
  User().UpdateCurrentChapter(1);
  User().SetFloorWidth(20);
  EXPECT_EQ(User().FloorWidth(), 16);
}

TEST_F(PlayerState, TheTutorialStartsOnceAndResumesWhereItWas) {
  using enum TutorialState;
  // A new player at level 0 begins at Welcome even with Done in storage, while level 2 without the
  // install mark stays Done. A step that was under way is taken up again, and the stored 40 is
  // found as Done.
  const struct {
    int level;
    float installed;
    TutorialState stored, found;
  } cases[] = {{0, 0, Done, Welcome},
               {1, 1, Done, Done},
               {1, 1, PreGamePlay, PreGamePlay},
               {2, 0, Done, Done},
               {2, 1, TaskBuyStuff, TaskBuyStuff},
               {1, 1, TutorialState{40}, Done}};
  BasicTutorialManager& tutorial = *BasicTutorialManager::Instance();
  for (const auto& c : cases) {
    User().SetLevel(c.level);
    Prefs::SetFloat(GameConstants::FIRST_INSTALL_KEY, c.installed);
    tutorial.SetMainState(c.stored);
    tutorial.Setup();
    EXPECT_EQ(tutorial.tutorialState, c.found);
    EXPECT_EQ(tutorial.isOnTutorial, c.found != Done);
    // Setup leaves the install mark at 1 whether it found 0 or 1, so a second start isn't taken
    // for a first.
    EXPECT_EQ(Prefs::GetFloat(GameConstants::FIRST_INSTALL_KEY), 1);
  }
}

using GameClock = Journey;

TEST_F(GameClock, TakesTheServicesTimeAndRunsOnWithoutIt) {
  Run("wait 1");
  EXPECT_TRUE(NetClock::Instance()->IsTimeLodaed);
  EXPECT_NEAR(Helper::CurrentUnixSeconds(), Time::DeviceUnixSeconds(), 2);

  // Nothing is expected to answer at this service, so the clock has to run on the device's time
  // alone. The skip of 20000000 seconds, some 231 days, shows that it follows the device and
  // doesn't stand still.
  WriteData("settings.json", R"({"timeService": "http://127.0.0.1:1/api/ip"})");
  Run("quit\nlaunch\nwait 1\nskip 20000000");
  EXPECT_FALSE(NetClock::Instance()->IsTimeLodaed);
  EXPECT_NEAR(Helper::CurrentUnixSeconds(), Time::DeviceUnixSeconds(), 1);
}

}  // namespace
}  // namespace lunora::playtest
