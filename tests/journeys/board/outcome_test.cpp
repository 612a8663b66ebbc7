/*
 * Checks how a level is counted, decided and paid out: goals, the last move or second, the bonus
 * after a win, and the bonuses chosen beforehand. The boards are drawn so that a known blast
 * either reaches the goal's piece or misses it. Play is used where the turn should be over before
 * the checks, and MakeMove with RunUntil where the moments in between matter. The level's own
 * state and the saved record are then compared with the expected outcome.
 */
#include "foundation/frame/settings.h"
#include "foundation/player/user_data_manager.h"
#include "journeys/board/board_journey.h"
#include "match3/level/level_events.h"
#include "match3/level/level_source.h"

namespace lunora::playtest {
namespace {

using namespace match3;
using Outcome = BoardJourney;

// Colour 0 is the piece drawn as "a", so one such piece on a board is enough to win.
constexpr char kOneHeart[] =
    R"({"type": "COLLECT", "icon": "heart", "color": 0, "targetCount": 1})";

TEST_F(Outcome, EachBlockLayerCountsOnceAndAnIngredientLeavesAtTheBottom) {
  Arrange({"i..", "-..", "-.."},
          {.limit = "0/999999",  // So that chance deals no ingredient of its own.
           .goals = R"({"type": "BLOCKS", "icon": "block", "targetCount": 9},
                       {"type": "INGREDIENT", "icon": "ingredient_1", "targetCount": 1})",
           .blocks = {{1, 2}, {1, 2}, {2, 2}}});
  // The bottom row holds three layers, two of them on one cell. The first stripe takes one from
  // each cell, which makes 2, and the second stripe falls into its place and takes the last. The
  // ingredient then drops to the bottom and leaves.
  Play({{0, 2}, {0, 2}});
  EXPECT_EQ(Level().targetObject[0].countCollected, 2);
  Play({{0, 2}, {0, 2}});
  EXPECT_EQ(Level().targetObject[0].countCollected, 3);
  EXPECT_EQ(Level().TargetBlocks, 0);
  EXPECT_TRUE(Level().targetObject[1].Done());
}

TEST_F(Outcome, TheLastMoveOrSecondIsPlayedOutBeforeTheLevelIsDecided) {
  const auto stateAfterTwoBombs = [this](const BoardDrawing& drawing, const char* limit) {
    Arrange(drawing, {.limit = limit, .goals = kOneHeart});
    // The last second is to run out while the bombs are still winding up.
    Player().RunUntil([] { return Level().Limit == 1; });
    // With a limit of one move the wait above ends at once. With a clock, this goes 0.6 seconds
    // into the last one, so it runs out during the blast.
    Player().Wait(0.6);
    MakeMove(Player(), {{0, 0}, {1, 0}});
    Player().RunUntil([] { return Level().Limit == 0; });
    // The limit is spent and the goal still open, which is the moment when deciding too early
    // would lose the level.
    EXPECT_FALSE(Level().targetObject[0].Done());
    Player().RunUntil([] { return !Level().IsPlaying(); });
    return State("/level/state");
  };
  for (const char* limit : {"0/1", "1/3"}) {
    // Two bombs strike up to four cells away from (1, 0). The piece in column 4 is reached, and
    // the one in column 6 below is not.
    EXPECT_EQ(stateAfterTwoBombs({"oo...", "....a"}, limit), "PreWinAnimations") << limit;
    EXPECT_EQ(stateAfterTwoBombs({"oo.....", "......a"}, limit), "GameOver") << limit;
  }
}

TEST_F(Outcome, ATaggedPieceAddsFiveSeconds) {
  StartLevel(BoardDrawing(12, "............"), {.limit = "1/50"});
  const auto tags = Level().GameField->GetAllInChildren<Animator>();
  const auto tag = std::ranges::find(tags, "5sec", [](auto* part) { return part->Object().name; });
  // Tags are looked for among the 144 pieces as dealt. Without one the iterator is the end and
  // must not be used below.
  ASSERT_NE(tag, tags.end());
  const int before = Level().Limit;
  (*tag)->Object().GetInParents<Item>()->DestroyItem();
  EXPECT_EQ(Level().Limit, before + 5);
}

TEST_F(Outcome, SpareMovesTurnIntoStripesAndTheLevelIsWonOnce) {
  StartLevel(BoardDrawing(5, "....."), {.limit = "0/4", .goals = kOneHeart});
  int wins = 0;
  // The callback holds a reference to the counter, which is declared first and so outlives the
  // subscription.
  const Subscription counting = Service<LevelEvents>().OnWin.Connect([&] { ++wins; });
  ArrangePieces(Player(), {"-a"});
  Play({{0, 0}, {0, 0}});
  EXPECT_EQ(Level().moveLeft, 3);
  // The record moves on as soon as the goal is met, before the spare moves are played out.
  EXPECT_EQ(State("/record/level"), kLevel + 1);

  Player().Heard().clips.clear();
  ASSERT_TRUE(Player().RunUntil([] { return Level().Limit == 0; }));
  Player().Wait(1);
  EXPECT_EQ(TimesHeard("rocketAppear"), 3);
  // Asked once during the bonus and once after the win, and neither call may report a second win.
  Level().CheckWinLose();
  Run("tap 10 10\nuntil Win 0.1");
  Level().CheckWinLose();
  Player().Wait(15);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(State("/level/state"), "Win");
}

TEST_F(Outcome, ATimedWinTurnsEightPiecesIntoStripesAndLeavesItsClockAlone) {
  StartLevel(BoardDrawing(5, "....."), {.limit = "1/60", .goals = kOneHeart});
  ArrangePieces(Player(), {"-a"});
  Play({{0, 0}, {0, 0}});
  ASSERT_EQ(State("/level/state"), "PreWinAnimations");
  const int left = Level().Limit;
  Player().Heard().clips.clear();
  // A timed level shows the note only once the specials begin to go off.
  ASSERT_TRUE(Player().RunUntil([] { return Level().tapObj->IsActiveSelf(); }));
  // Eight with nearly a minute left, so the number does not follow the limit as it does with spare
  // moves, where 3 left gave 3.
  EXPECT_EQ(TimesHeard("rocketAppear"), 8);
  EXPECT_EQ(Level().Limit, left);
}

TEST_F(Outcome, ChosenBonusesAreDealtOrElseGivenBack) {
  StartLevel({"...", "..."});
  // This reference is used until the end of the test, across two more level loads, so the data
  // must stay in place.
  UserBonusData& bomb = UserDataManager::Instance()->UserData.bonusData.at(1);
  bomb.isUsed = true;
  // A chosen bonus with none left in stock stands for one that has already been taken from it.
  bomb.num = 0;
  StartLevel({"...", "..."});
  EXPECT_THAT(Board(), testing::Contains(testing::HasSubstr("o")));
  EXPECT_FALSE(bomb.isUsed);

  bomb.isUsed = true;
  const Json lives = State("/record/lives");
  // Puts an unplayable file in the level's place. The player is sent home with a message, the
  // bonus goes back into stock, 0 to 1, and no life is lost.
  Overlay("LevelSetting/Levels/2.txt", "MODE\nSIZE 5/5\nCOLOR LIMIT 7");
  LoadLevel(Player(), kLevel);
  Player().Wait(1);
  EXPECT_THAT(State("/texts").dump(), testing::HasSubstr("can't be played"));
  Run("until Main");
  EXPECT_EQ(bomb.num, 1);
  EXPECT_FALSE(bomb.isUsed);
  EXPECT_EQ(State("/record/lives"), lives);
}

TEST_F(Outcome, LevelsGoOnPastTheLastOne) {
  GoHome();
  LoadLevel(Player(), 10 * CountLevels());
  AwaitBoard(Player());
  // The level keeps the number it was asked for, though it is far beyond the levels there are.
  EXPECT_EQ(Level().currentLevel, 10 * CountLevels());
}

TEST_F(Outcome, DebugKeysNeedTheirSetting) {
  StartLevel({"...", "..."});
  Run("key W\nexpect /level/state \"Playing\"");
  Service<Settings>().debugKeys = true;
  const BoardDrawing saved = Board();
  Run("key F2");
  // A different board in between, so that the comparison passes only if F3 really brings back what
  // F2 stored.
  ArrangePieces(Player(), {"aba", "bab"});
  Run("key F3");
  EXPECT_EQ(Board(), saved);
  Run("key W\nexpect /level/state \"PreWinAnimations\"");
}

}  // namespace
}  // namespace lunora::playtest
