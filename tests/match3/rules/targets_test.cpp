/*
 * Covers the cell choices behind blasts, planes, spreading and ingredients leaving, each asked of
 * a small drawn board. The plane test launches repeatedly on one board, marking what was targeted
 * so that the next launch moves on.
 */
#include <gmock/gmock.h>

#include "match3/rules/blast_areas.h"
#include "match3/rules/board_drawing.h"
#include "match3/rules/board_queries.h"
#include "match3/rules/plane_target.h"

namespace lunora::match3 {
namespace {

using testing::ElementsAre;

TEST(BlastAreas, AreClippedToTheGrid) {
  const GridSize grid{9, 9};
  EXPECT_EQ(GetSquaresAround(grid, {4, 4}, kBombReach).size(), 25u);
  EXPECT_EQ(GetSquaresAround(grid, {8, 0}, kBombReach).size(), 9u);
  // This area is a ring, not a filled square: 7 x 7 less 5 x 5 is 24. From the corner at distance
  // 5, 6 x 6 less 5 x 5 leaves 11.
  EXPECT_EQ(GetSquareSurroundBomb(grid, {4, 4}, 3).size(), 24u);
  EXPECT_EQ(GetSquareSurroundBomb(grid, {0, 0}, 5).size(), 11u);
}

TEST(BlastAreas, TwoBombsReachOnThroughPiecesOnly) {
  EXPECT_EQ(GetDoubleBombArea(ReadDrawing({"ooabab"}), {0, 0}).size(), 5u);
  EXPECT_EQ(GetDoubleBombArea(ReadDrawing({"oo#bab"}), {0, 0}).size(), 4u);
}

TEST(PlaneTarget, FollowsWhatTheLevelNeedsMost) {
  BoardState board = ReadDrawing({">cbibbU", "cbbbbbU", "cbBbUbS"});
  TargetList goals{{.type = Target::COLLECT, .color = 2, .targetCount = 1}};
  board[{4, 0}].type = SquareTypes::BLOCK;
  const auto launch = [&] {
    const GridPositions targets = GetMissionSquares(board, {0, 0}, goals);
    // Without the mark, nothing on the board would differ between launches.
    for (const GridPos target : targets) board[target].isPlaneTargeted = true;
    return targets;
  };
  EXPECT_THAT(launch(), ElementsAre(GridPos{4, 0}));
  EXPECT_THAT(launch(), ElementsAre(GridPos{3, 1}, GridPos{3, 2}));
  // The goal wants one c, so a single one of the three is targeted and the next launch turns to
  // other cells.
  EXPECT_THAT(launch(), ElementsAre(GridPos{0, 2}));
  EXPECT_THAT(launch(), ElementsAre(GridPos{5, 2}));
  EXPECT_THAT(launch(), ElementsAre(GridPos{6, 1}, GridPos{2, 2}));
}

TEST(PlaneTarget, FallsBackOnAnyCellButNeverAnIngredient) {
  EXPECT_THAT(GetMissionSquares(ReadDrawing({">a.#i"}), {0, 0}, {}), ElementsAre(GridPos{2, 0}));
  // The a right beside the plane is not chosen either, so no target remains.
  EXPECT_THAT(GetMissionSquares(ReadDrawing({">a#i"}), {0, 0}, {}), testing::IsEmpty());
}

TEST(BoardQueries, SpreadingTakesTheFirstPlainPieceOnAPlainCell) {
  EXPECT_EQ(NextOvergrownCell(ReadDrawing({"Ta", "b.", "Ta"})), (GridPos{0, 1}));
  // The cage, the bomb and the ingredient around the T are passed over, leaving the plain piece on
  // its right.
  EXPECT_EQ(NextOvergrownCell(ReadDrawing({".A.", "oTa", ".i."})), (GridPos{2, 1}));
  EXPECT_FALSE(NextOvergrownCell(ReadDrawing({"T.a"})));
}

TEST(BoardQueries, IngredientsLeaveAboveHoles) {
  EXPECT_THAT(GetBottomRow(ReadDrawing({"aa#", "a##"})), ElementsAre(GridPos{0, 1}, GridPos{1, 0}));
}

}  // namespace
}  // namespace lunora::match3
