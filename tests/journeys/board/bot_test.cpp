#include <gtest/gtest.h>

#include "match3/rules/board_drawing.h"
#include "playtest/bot/move_choice.h"

namespace lunora::playtest {
namespace {

using namespace match3;

/// The two cells of the bot's move, in reading order, when it has to collect colour c.
std::pair<GridPos, GridPos> Chosen(const BoardDrawing& drawing, int movesLeft = 10) {
  const TargetList goals{{.type = Target::COLLECT, .color = 2, .targetCount = 9}};
  const BotMove move = ChooseMove(ReadDrawing(drawing), goals, movesLeft).value();
  return std::minmax({move.from, move.to});
}

TEST(Bot, PlaysForTheGoalAndForSpecialsWhileTheyCanStillPay) {
  EXPECT_EQ(Chosen({"aaba#ccbc"}).first, (GridPos{7, 0}));
  const BoardDrawing rainbowOrGoal{"aabaa#ccbc", "..a..#...."};
  EXPECT_EQ(Chosen(rainbowOrGoal).first, (GridPos{2, 0}));
  EXPECT_EQ(Chosen(rainbowOrGoal, 1).first, (GridPos{8, 0}));
  EXPECT_EQ(Chosen({"c#-#c#c"}), std::pair(GridPos{2, 0}, GridPos{2, 0}));
}

TEST(Bot, KnowsWhenThereIsNoLegalMove) {
  EXPECT_FALSE(ChooseMove(ReadDrawing({"aaBa#*#ii"}), {}, 10));
}

}  // namespace
}  // namespace lunora::playtest
