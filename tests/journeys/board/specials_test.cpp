/*
 * Checks which cells the special pieces strike, alone and in pairs, from pictures that show the
 * board beside the expected blast. Check arranges each picture, plays its move and compares the
 * cells recorded in struck with the drawing. A case is therefore a row of data, and adding one
 * needs no new code. The last test looks at what is left on the board instead, for a rainbow that
 * turns a colour into other specials.
 */
#include "journeys/board/board_journey.h"

namespace lunora::playtest {
namespace {

using namespace match3;

// One case of the tables below. The name appears in the failure message, and the blocks may be
// left out, which means none.
struct Blast {
  const char* name;
  /// Each row is the board before, a blank, and the cells that the move strikes.
  std::vector<std::string> picture;
  BotMove move;
  /// Planes go for block layers first, which makes their targets certain.
  GridPositions blocks;
};

class Specials : public BoardJourney {
 protected:
  // Runs the cases in order on one board after another. EXPECT is used throughout, so a case that
  // fails does not keep the later ones from running.
  void Check(const std::vector<Blast>& blasts) {
    for (const Blast& blast : blasts) {
      BoardDrawing before;
      BoardDrawing expected;
      for (const std::string& row : blast.picture) {
        // A row of width n is 2n + 1 characters long, and halving rounds down to n. For "... .x."
        // that is 7 / 2 = 3: characters 0 to 2 are the board, 3 is the blank and 4 to 6 are the
        // strike. Both halves must be equally wide.
        before.push_back(row.substr(0, row.size() / 2));
        expected.push_back(row.substr(row.size() / 2 + 1));
      }
      Arrange(before, {.blocks = blast.blocks});
      Play(blast.move);
      EXPECT_EQ(struck, expected) << blast.name;
      // One less than the 20 moves a board starts with: a blast costs a single move, however many
      // specials it sets off.
      EXPECT_EQ(Level().Limit, 19) << blast.name;
    }
  }
};

// clang-format off
TEST_F(Specials, FireAlone) {
  // Cells are given as column and row, counted from the top left. In the first picture the stripe
  // at (1, 1) strikes its whole row except column 3, where the ingredient stands. A bomb reaches
  // two cells in each direction, so from a corner it covers three by three. The plane strikes its
  // own cell, the four beside it and then the cell with a block layer.
  Check({
      {"a tapped stripe spares an ingredient", {"..... .....",
                                                ".-.i. xxx.x",
                                                "..... .....",
                                                "..... ....."}, {{1, 1}, {1, 1}}},
      {"a swapped stripe fires from its new cell", {"... .x.",
                                                    "|a. .x.",
                                                    "... .x."}, {{0, 1}, {1, 1}}},
      {"a stripe fires after the piece swapped with it has matched", {"..... .x...",
                                                                      ".a|aa .xxxx",
                                                                      "..... .x..."}, {{1, 1}, {2, 1}}},
      {"a bomb sets off a stripe", {"o.... xxx..",
                                    "..... xxx..",
                                    "..-.. xxxxx",
                                    "..... ....."}, {{0, 0}, {0, 0}}},
      {"a plane", {"..... .x..x",
                   ".>... xxx..",
                   "..... .x..."}, {{1, 1}, {1, 1}}, {{4, 0}}},
      {"a rainbow that is hit takes a neighbour's colour", {"-..*. xxxxx",
                                                            "...a. ...x.",
                                                            "a...b x...."}, {{0, 0}, {0, 0}}},
  });
}

TEST_F(Specials, FireInPairs) {
  // The blast is centred on the cell the piece is moved to, so the order of the two cells matters.
  // A stripe and a bomb clear three rows and three columns around it, and two bombs reach four
  // cells, which from the corner is five by five. A plane carries its partner to the block layer:
  // with the bomb, the target (6, 3) is struck from column 4 and row 1 on, up to the edge.
  Check({
      {"two stripes", {"..... ..x..",
                       ".--.. xxxxx",
                       "..... ..x.."}, {{1, 1}, {2, 1}}},
      {"a stripe and a bomb", {"..... .xxx.",
                               "..... xxxxx",
                               ".|o.. xxxxx",
                               "..... xxxxx",
                               "..... .xxx."}, {{1, 2}, {2, 2}}},
      {"two bombs", {"oo.... xxxxx.",
                     "...... xxxxx.",
                     "...... xxxxx.",
                     "...... xxxxx.",
                     "...... xxxxx.",
                     "...... ......"}, {{1, 0}, {0, 0}}},
      {"a plane and a stripe", {">|... xxx.x",
                                "..... .x..x",
                                "..... ....x"}, {{0, 0}, {1, 0}}, {{4, 2}}},
      {"a stripe and a plane", {"->... xxx..",
                                "..... .x...",
                                "..... xxxxx"}, {{0, 0}, {1, 0}}, {{4, 2}}},
      {"a bomb and a plane", {"o>..... xxx....",
                              "....... .x..xxx",
                              "....... ....xxx",
                              "....... ....xxx"}, {{0, 0}, {1, 0}}, {{6, 3}}},
      {"two planes", {">>... xxx.x",
                      "..... .x...",
                      "..... x...x"}, {{0, 0}, {1, 0}}, {{4, 0}, {4, 2}, {0, 2}}},
      {"a rainbow and a colour", {"*a.b. xx...",
                                  "...a. ...x.",
                                  "..b.a ....x"}, {{0, 0}, {1, 0}}},
      {"a rainbow and a bomb", {"*o....... xxx......",
                                "......... xxx...xxx",
                                "......... xxx...xxx",
                                "........a ......xxx"}, {{1, 0}, {0, 0}}},
      {"two rainbows take ingredients too", {".**.. xxxxx",
                                             "i.... xxxxx",
                                             "..... xxxxx"}, {{1, 0}, {2, 0}}},
  });
}
// clang-format on

TEST_F(Specials, ARainbowTurnsTheCommonestColourIntoItsPartner) {
  // Each partner has its own sound, which shows that the pieces were really turned into it and not
  // just cleared.
  for (const auto& [partner, clip] : {std::pair{'-', "rocketAppear"}, {'>', "planeAppear"}}) {
    // Three "a" against one "b" make it the commonest colour without a tie.
    Arrange({std::string("*") + partner + "..b", ".....", "a.a.a"});
    Play({{0, 0}, {1, 0}});
    EXPECT_GT(TimesHeard(clip), 0);
    for (const std::string& row : Board()) {
      // Filler and newly dealt pieces are drawn as "?", so any of these letters is a piece that
      // should have turned and gone off.
      EXPECT_EQ(row.find_first_of("a*-|>"), std::string::npos) << row;
    }
  }
}

}  // namespace
}  // namespace lunora::playtest
