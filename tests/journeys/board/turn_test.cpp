/*
 * Follows a turn from the gesture to the settled board: matches, falling and sliding pieces,
 * obstacles, refills, praise, hints and reshuffles. Moves are pairs of cells given as column and
 * row from the top left, and a pair of equal cells is a tap. The board is compared as a drawing
 * afterwards, where "?" stands for filler and new pieces. Tests about timing step the clock in
 * small waits on either side of the expected moment.
 */
#include "engine/core/time.h"
#include "journeys/board/board_journey.h"
#include "match3/effects/effect_manager.h"
#include "match3/rules/run_search.h"
#include "match3/turn/ai.h"
#include "match3/turn/turn_loop.h"

namespace lunora::playtest {
namespace {

using namespace match3;
using Turn = BoardJourney;

TEST_F(Turn, ALineOfFourLeavesItsStripeWhereThePieceLanded) {
  Arrange({".a..", "abaa"});
  Play({{1, 1}, {1, 0}});
  // The "a" from above lands at (1, 1) and completes the row of four, and the stripe stands there
  // and not at the end of the row. It remembers colour 0, that of the pieces it was made from.
  EXPECT_EQ(Board(), (BoardDrawing{"?b??", "?|??"}));
  EXPECT_EQ(Level().board.GetItem({1, 1})->prevColor, 0);
  EXPECT_EQ(Level().Limit, 19);
}

TEST_F(Turn, GesturesThatDoNothingCostNothing) {
  Arrange({"abc-", "aaBa"});
  Play({{0, 0}, {1, 0}});
  EXPECT_EQ(TimesHeard("wrongMatch"), 1);
  // The "B" sits in a cage, so it can be neither pushed away nor dragged. Only the first swap,
  // which was possible but matched nothing, makes the sound.
  Play({{3, 1}, {2, 1}});
  Play({{2, 1}, {3, 1}});
  // A press this long is no tap, so the stripe does not go off.
  Player().Hold(CellPoint({3, 0}), 1.1);

  // A tap on a plain piece is forgotten by the time that piece turns special.
  Play({{2, 0}, {2, 0}});
  // The dots leave the pieces that are there alone, so only the cell tapped before becomes a bomb.
  ArrangePieces(Player(), {"..o"});
  EXPECT_EQ(Board(), (BoardDrawing{"abo-", "aaBa"}));
  EXPECT_EQ(Level().Limit, 20);
}

TEST_F(Turn, ATappedRainbowWaitsForASwap) {
  Arrange({"*a", "ba"});
  Play({{0, 0}, {0, 0}});
  EXPECT_EQ(struck, (BoardDrawing{"..", ".."}));
  EXPECT_EQ(Level().Limit, 20);
}

TEST_F(Turn, PiecesFallThroughHolesAndSlideUnderObstacles) {
  Arrange({"aU", "#U", "bU", "-."});
  Play({{0, 3}, {0, 3}});
  // The stripe empties the bottom row. "b" drops into the left cell, then "a" falls through the
  // hole to the cell above it and slides across to the right cell, which the obstacle above keeps
  // from being filled straight down.
  EXPECT_EQ(Board(), (BoardDrawing{"?U", "#U", "?U", "ba"}));
}

TEST_F(Turn, AMatchBreaksItsCageAndTheCratesBesideIt) {
  Arrange({"..a.S", "aAbSS"}, {.blocks = {{1, 1}}});
  Play({{2, 0}, {2, 1}});
  EXPECT_EQ(Board(), (BoardDrawing{"????S", "??b?S"}));
  // The match spends itself on the cage, and the block layer under that piece is still there.
  EXPECT_EQ(Level().board.GetSquare({1, 1})->type, SquareTypes::BLOCK);
}

TEST_F(Turn, AFarCrateThatABlastOpensIsFilled) {
  Arrange({"-##################S"});
  Play({{0, 0}, {0, 0}});
  // Its neighbours in the row are holes, so the new piece can come only from above.
  EXPECT_EQ(Board()[0].back(), '?');
}

TEST_F(Turn, AnObstacleSpreadsUnlessTheTurnBrokeOne) {
  Arrange({"|.....", "...|.T"});
  Play({{0, 0}, {0, 0}});
  // The first stripe clears column 0 and touches no obstacle, so the one in the corner grows into
  // the cell above. The second turn breaks both, and none grows back.
  EXPECT_EQ(Board(), (BoardDrawing{"?????T", "???|?T"}));
  Play({{3, 1}, {4, 1}});
  EXPECT_EQ(Board(), (BoardDrawing{"??????", "??????"}));
}

TEST_F(Turn, NewPiecesAloneNeverMatch) {
  for (const int colors : {2, 3}) {
    StartLevel(BoardDrawing(6, "........"), {.colors = colors});
    EXPECT_FALSE(HasMatch(Level().board.State()));

    // Two rainbows clear the board, so whatever matched afterwards would be all new.
    ArrangePieces(Player(), {"**"});
    MakeMove(Player(), {{0, 0}, {1, 0}});
    // Waiting for the empty board first matters, because it also holds 48 pieces before the blast
    // and the next wait would end at once.
    ASSERT_TRUE(Player().RunUntil([] { return Level().board.GetItems().empty(); }));
    ASSERT_TRUE(Player().RunUntil([] { return Level().board.GetItems().size() == 48; }));
    Player().Wait(0.1);
    EXPECT_FALSE(HasMatch(Level().board.State()));
  }
}

TEST_F(Turn, AFillIsNotShortOfTheFirstColour) {
  StartLevel(BoardDrawing(20, std::string(20, '.')), {.colors = 4});
  const auto hearts = std::ranges::count(Level().board.GetItems(), 0, &Item::COLOR);
  // 400 cells and 4 colours give 100 on average with a spread of about 9, so 25 leaves room for
  // chance but not for a colour that is dealt too rarely.
  EXPECT_NEAR(hearts, 100, 25);
}

TEST_F(Turn, ALongTurnIsPraisedByItsCountOfBlasts) {
  // The tapped stripe clears its row and sets off the others in it. That makes 2, 3 and 6 blasts,
  // which earn nothing, the first praise and the second.
  for (const auto& [drawing, praise] :
       {std::pair<BoardDrawing, const char*>{{"-|....", "......"}, nullptr},
        {{"-||...", "......"}, "comboSounds_0"},
        {{"-|||||", "......"}, "comboSounds_1"}}) {
    Arrange(drawing);
    Play({{0, 0}, {0, 0}});
    std::vector<std::string> heard = Player().Heard().clips;
    std::erase_if(heard, [](const std::string& clip) { return !clip.starts_with("combo"); });
    EXPECT_EQ(heard, praise ? std::vector<std::string>{praise} : std::vector<std::string>{});
  }
}

TEST_F(Turn, TheHintComesAtFourSecondsRepeatsUntilADragAndSoonerOnLevelOne) {
  const auto outlines = [] {
    return std::ranges::count_if(
        EffectManager::Instance()->Object().Children(), [](const GameObject* effect) {
          return effect->IsActiveSelf() && effect->name == "VFX_Game_Merge_Grid";
        });
  };
  Arrange({"|.....", "...a..", ".aabaa"});
  Play({{0, 0}, {0, 0}});
  const Item& mover = *Level().board.GetItem({3, 1});
  // 3.9 seconds and then 0.2 more put the start of the hint between 3.9 and 4.1.
  Player().Wait(3.9);
  EXPECT_FALSE(mover.anim->IsPlaying("tip"));
  Player().Wait(0.2);
  ASSERT_TRUE(mover.anim->IsPlaying("tip"));
  // The piece that moves and the four it would join in the bottom row.
  EXPECT_EQ(AI::Instance()->nextShapeItem.size(), 5u);
  Player().Wait(1.1);
  EXPECT_FALSE(mover.anim->IsPlaying("tip"));
  Player().Wait(1.2);
  EXPECT_TRUE(mover.anim->IsPlaying("tip"));
  EXPECT_GT(outlines(), 0);
  // The checks follow the move directly, since the hint has to end with the drag and not with the
  // turn.
  MakeMove(Player(), {{3, 1}, {3, 2}});
  EXPECT_FALSE(mover.anim->IsPlaying("tip"));
  EXPECT_EQ(outlines(), 0);

  LoadLevel(Player(), 1);
  AwaitBoard(Player());
  const double settled = Time::Now();
  ASSERT_TRUE(Player().RunUntil([] {
    const Ref<Item> tip = AI::Instance()->tipItem;
    return tip && tip->anim->IsPlaying("tip");
  }));
  EXPECT_NEAR(Time::Now() - settled, 2, 0.1);
}

TEST_F(Turn, ABoardWithNoMoveIsReshuffledEvenIfABadSwapHidTheSearch) {
  Arrange({"aaBa", "cdef", "e*cd"});
  Player().Wait(2.4);
  // The swap matches nothing and comes at a time when the search for a move has not yet reported.
  // It must delay the reshuffle, not cancel it.
  Play({{0, 1}, {1, 1}});
  EXPECT_EQ(TimesHeard("noMatchPossible"), 0);
  const Ref<Item> plain = Level().board.GetItem({0, 0});
  Run("until RegenLevel 4\nuntil Playing 4");
  // The handle turns empty once its piece is destroyed, which shows that plain pieces are replaced
  // and not just moved. The rainbow keeps its cell.
  EXPECT_FALSE(plain);
  EXPECT_EQ(Board()[2][1], '*');
  EXPECT_EQ(Level().board.GetItems().size(), 12u);
  EXPECT_FALSE(Level().turn->DragBlocked());
}

TEST_F(Turn, ACrampedBoardIsDealtAMoveAndOneWithNoRoomIsLost) {
  StartLevel({"....", "TTTT"});
  // Only the four cells of the top row are free, and the deal must still contain a move.
  EXPECT_TRUE(AI::Instance()->LookUpCombination());

  Arrange({".|U", "U.U"});
  Player().Wait(10);
  // The stripe counts as a move, so the level goes on while it is there. Once it is used, the
  // three free cells form a corner where no three can line up, and continuing is not offered.
  ASSERT_TRUE(Level().IsPlaying());
  Play({{1, 0}, {1, 0}});
  Run("until GameOver 4\nuntil QuitGame");
  EXPECT_THAT(State("/texts"), testing::Contains("No room to move!"));
  EXPECT_THAT(State("/buttons"), testing::Not(testing::Contains("continueAdsButton")));
}

}  // namespace
}  // namespace lunora::playtest
