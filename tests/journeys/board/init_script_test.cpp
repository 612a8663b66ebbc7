/*
 * Drives InitScript inside a running level and checks its cap on rewarded ads, its gem and life
 * counters, and a debug key. Each test calls StartLevel before it touches the script or the scene.
 * Results are read back from Prefs, the level counters or an object's active state.
 */
#include "engine/input/input_state.h"
#include "engine/resources/prefs.h"
#include "foundation/frame/settings.h"
#include "journeys/board/board_journey.h"
#include "match3/menus/rewarded_button.h"

namespace lunora::playtest {
namespace {

using namespace match3;
using InitScriptTest = BoardJourney;

TEST_F(InitScriptTest, CapsEachKindOfAdUntilAWholePeriodHasPassed) {
  StartLevel(kAnyBoard);
  InitScript& script = *InitScript::Instance();
  // Asking is not free of effect: with a cap of 2, two calls return false and count, and the third
  // returns true.
  const auto capped = [&] { return script.RewardedReachedLimit(RewardedAdsType::GetGems); };
  EXPECT_FALSE(capped());
  EXPECT_FALSE(Prefs::HasKey("GetGems"));

  script.dailyRewardedFrequency = 2;
  for (const auto& [period, seconds] : {std::pair{RewardedAdsTime::Day, 86400},
                                        {RewardedAdsTime::Hour, 3600},
                                        {RewardedAdsTime::Minute, 60}}) {
    script.dailyRewardedFrequencyTime = period;
    EXPECT_FALSE(capped());
    EXPECT_FALSE(capped());
    Player().Skip(seconds - 2);
    EXPECT_TRUE(capped());
    // Together with the skip above this makes one second more than the period, 61 for a minute, so
    // the next round starts with nothing counted.
    Player().Skip(3);
  }

  GameObject& video = script.Object().AddChild("Video");
  video.Add<RewardedButton>().SetEnabled();
  for (const bool shows : {true, false}) {
    video.SetActive(false);
    video.SetActive(true);
    EXPECT_EQ(video.IsActive(), shows);
  }
}

TEST_F(InitScriptTest, GrantsItsCountersOnceAndKeepsThem) {
  StartLevel(kAnyBoard);
  InitScript::Instance()->SpendGems(12);
  InitScript::Instance()->AddLife(1);

  Player().Quit();
  Player().Launch();
  GoHome();
  LoadLevel(Player(), kLevel);
  AwaitBoard(Player());
  // 20 gems less the 12 spent. A second grant at relaunch would raise the number.
  EXPECT_EQ(Service<LevelCounters>().Gems, 8);
  EXPECT_EQ(Service<LevelCounters>().Lifes, 5);
}

TEST_F(InitScriptTest, TheStarKeyNeedsTheDebugSetting) {
  StartLevel(kAnyBoard);
  GameObject& levels = Scenes::Root().AddChild("Levels");
  for (int i = 0; i < 2; ++i) levels.AddChild("Level");
  Service<InputState>().KeyDown("Left Ctrl");
  // False has to come first, because the key stays in Prefs once it is written.
  for (const bool debugKeys : {false, true}) {
    Service<Settings>().debugKeys = debugKeys;
    Run("key U");
    EXPECT_EQ(Prefs::HasKey("Level.001.StarsCount"), debugKeys);
  }
}

}  // namespace
}  // namespace lunora::playtest
