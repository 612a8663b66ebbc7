/*
 * Reads each shipped level and judges from its layout, without playing it, whether it can be won.
 * Cells fall into three kinds, holes, stones and open cells, and the checks on refilling and on
 * ingredients walk the columns in those terms. Each goal is then held against the level file that
 * it belongs to. The shapes and the goal icons go into sets, where a failed insertion reveals a
 * duplicate.
 */
#include <fmt/core.h>

#include <set>

#include "engine/resources/resources.h"
#include "journeys/journey.h"
#include "match3/board/board_templates.h"
#include "match3/level/level_source.h"

namespace lunora::playtest {
namespace {

using namespace match3;
using Cells = Grid<SquareBlocks>;
using ShippedLevels = Journey;

constexpr size_t kGoalsThatFitTheHud = 4;

// A position off the board counts as a hole, so callers can pass a neighbour of an edge cell
// without checking it first.
bool IsHole(const Cells& cells, GridPos pos) {
  return !cells.Contains(pos) || cells[pos].block == SquareTypes::NONE;
}

bool IsStone(const Cells& cells, GridPos pos) {
  return !IsHole(cells, pos) && cells[pos].Obstacle() == SquareTypes::UNDESTROYABLE;
}

/// Whether the cell holds pieces once all that can break has broken.
bool IsOpen(const Cells& cells, GridPos pos) {
  return !IsHole(cells, pos) && !IsStone(cells, pos);
}

/// The next cell from `pos` in that direction, past any holes.
std::optional<GridPos> NextCell(const Cells& cells, GridPos pos, GridPos step) {
  // Steps before it looks, so `pos` itself is never the answer; running off the board gives
  // nullopt.
  for (pos = pos + step; cells.Contains(pos); pos = pos + step) {
    if (!IsHole(cells, pos)) return pos;
  }
  return std::nullopt;
}

std::vector<int> Shape(const Cells& cells) {
  // The width leads because the cells follow as one flat list: 2 columns by 6 rows and 3 by 4
  // could otherwise look the same.
  std::vector<int> shape{cells.maxCols};
  for (const SquareBlocks& cell : cells) {
    shape.insert(shape.end(), {static_cast<int>(cell.block), static_cast<int>(cell.Obstacle())});
  }
  return shape;
}

/// New pieces come from the top of a column, or slide in under a stone from the side.
void ExpectEveryCellRefills(const Cells& cells) {
  for (const GridPos pos : cells.RowByRow()) {
    const auto above = NextCell(cells, pos, kTop);
    // A cell with nothing above it is where pieces enter, and one with an open cell above is fed
    // from there. Only a cell under a stone needs an open neighbour diagonally above: for one at
    // column 3, that is column 2 or 4 of the row above.
    if (!IsOpen(cells, pos) || !above || IsOpen(cells, *above)) continue;
    EXPECT_TRUE(IsOpen(cells, pos + kTop + kLeft) || IsOpen(cells, pos + kTop + kRight))
        << "no piece gets to " << pos.col << "," << pos.row;
  }
}

/// An ingredient leaves at the foot of its column, or slides off a stone into another.
void ExpectEveryIngredientLeaves(const Cells& cells) {
  for (const GridPos pos : cells.RowByRow()) {
    const auto below = NextCell(cells, pos, kBottom);
    // The same rule upside down: no cell below means the foot of the column, where ingredients
    // leave.
    if (!IsOpen(cells, pos) || !below || IsOpen(cells, *below)) continue;
    EXPECT_TRUE(IsOpen(cells, pos + kBottom + kLeft) || IsOpen(cells, pos + kBottom + kRight))
        << "an ingredient is trapped at " << pos.col << "," << pos.row;
  }
}

void ExpectCanBeMet(const TargetObject& goal, const LevelFile& level) {
  SCOPED_TRACE(goal.icon);
  const Cells& cells = level.levelSquaresFile;
  EXPECT_GT(goal.targetCount, 0);
  EXPECT_TRUE(GoalIconSprite(goal.icon));
  switch (goal.type) {
    case Target::COLLECT:
      // Colours count from 0, so a limit of 5 allows 0 to 4. The assertion returns before
      // ColorSprite is asked for a colour out of range.
      ASSERT_LT(goal.color, level.colorLimit);
      EXPECT_EQ(GoalIconSprite(goal.icon), ColorSprite(goal.color));
      break;
    case Target::BLOCKS:
      // A higher target could never be reached, and a lower one would be met with blocks still on
      // the board.
      EXPECT_EQ(goal.targetCount, CountBlockLayers(level));
      for (const GridPos pos : cells.RowByRow()) {
        // A stone never breaks, so a block under it could not be cleared.
        EXPECT_FALSE(IsStone(cells, pos) && cells[pos].Layers() > 0) << "a stone lies on a block";
      }
      break;
    case Target::INGREDIENT:
      EXPECT_THAT(level.ingrTarget, testing::Contains(testing::Ne(Ingredients::None)))
          << "it shows no exit arrows";
      ExpectEveryIngredientLeaves(cells);
      break;
    default:
      ADD_FAILURE() << "nothing counts towards this goal";
  }
}

TEST_F(ShippedLevels, EachHasABoardOfItsOwnThatCanMeetItsGoals) {
  Player();
  ASSERT_GE(CountLevels(), 60);
  std::set<std::vector<int>> boards;
  for (int number = 1; number <= CountLevels(); ++number) {
    SCOPED_TRACE(fmt::format("level {}", number));
    const std::string text =
        Resources::Text(fmt::format("LevelSetting/Levels/{}.txt", number)).value();
    LevelFile level;
    // False is the good result here. A failed assertion ends the whole test, as the later checks
    // need a readable level; failed expectations let the loop go on to the next level.
    ASSERT_FALSE(ProcessGameDataFromString(text, level));
    ASSERT_EQ(WhyUnplayable(level), std::nullopt);
    EXPECT_TRUE(boards.insert(Shape(level.levelSquaresFile)).second) << "its board is not new";
    ExpectEveryCellRefills(level.levelSquaresFile);

    const TargetList goals = LoadTargetLevel(number).value().targets;
    EXPECT_FALSE(goals.empty());
    EXPECT_LE(goals.size(), kGoalsThatFitTheHud);
    std::set<std::string> icons;
    for (const TargetObject& goal : goals) {
      EXPECT_TRUE(icons.insert(goal.icon).second) << "two goals share " << goal.icon;
      ExpectCanBeMet(goal, level);
    }
  }
}

}  // namespace
}  // namespace lunora::playtest
