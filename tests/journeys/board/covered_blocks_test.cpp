#include "journeys/board/board_journey.h"

namespace lunora::playtest {
namespace {

using namespace match3;
using CoveredBlocks = BoardJourney;

/// A move that strikes a crate or a jam with block layers under it.
struct Strike {
  const char* name;
  BoardDrawing board;
  /// The covered cell: it is listed once for each layer under its obstacle.
  GridPositions layers;
  BotMove move;
  /// The layers that the move must leave; each hit takes one, the obstacle first.
  int layersLeft;
};

TEST_F(CoveredBlocks, EachHitTakesOneLayerAndTheGoalCountsIt) {
  // clang-format off
  const std::vector<Strike> strikes{
      // The bomb's piece, its blast and the two pieces beside the crate make four hits.
      {"a bomb beside a crate", {"oS..",
                                 "...."}, {{1, 0}, {1, 0}}, {{0, 0}, {0, 0}}, 0},
      {"an L that touches a crate twice", {"a...",
                                           "aS..",
                                           "baa.",
                                           "a..."}, {{1, 1}, {1, 1}}, {{0, 3}, {0, 2}}, 1},
      // The plane goes for a cell beside the jam, so the bomb that it drops there reaches it.
      {"a plane with a bomb near jam", {"o>.....",
                                        ".......",
                                        ".....T.",
                                        "......."}, {{5, 2}}, {{0, 0}, {1, 0}}, 0},
      // The line's own hit lands on the layer; it passes nothing on to the crate above.
      {"a stripe through a crate", {"..S.",
                                    "-.S.",
                                    "...."}, {{2, 1}}, {{0, 1}, {0, 1}}, 0},
  };
  // clang-format on
  for (const Strike& strike : strikes) {
    Arrange(strike.board, {.goals = R"({"type": "BLOCKS", "icon": "block", "targetCount": 9})",
                           .blocks = strike.layers});
    Play(strike.move);
    const GridPos covered = strike.layers.front();
    const Square& cell = *Level().board.GetSquare(covered);
    EXPECT_EQ(cell.block.size(), static_cast<std::size_t>(strike.layersLeft)) << strike.name;
    EXPECT_EQ(cell.type, strike.layersLeft > 0 ? SquareTypes::BLOCK : SquareTypes::EMPTY)
        << strike.name;
    EXPECT_EQ(Level().targetObject[0].countCollected,
              static_cast<int>(strike.layers.size()) - strike.layersLeft)
        << strike.name;
    EXPECT_EQ(Level().TargetBlocks, strike.layersLeft) << strike.name;
    // Every other obstacle stands.
    const BoardState drawn = ReadDrawing(strike.board);
    for (const GridPos pos : drawn.RowByRow()) {
      if (pos == covered || !IsObstacle(drawn[pos].type)) continue;
      EXPECT_EQ(Level().board.GetSquare(pos)->type, drawn[pos].type) << strike.name;
    }
  }
}

}  // namespace
}  // namespace lunora::playtest
