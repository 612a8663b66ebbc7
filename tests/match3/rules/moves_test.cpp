/*
 * Judges single swaps with `JudgeSwap` and searches whole boards with `FindBestMove` and
 * `HasRoomForMove`. Drawings are read as column, then row, from the upper left. Besides letters
 * they hold stripes (`-`, `|`), a bomb (`o`), a rainbow (`*`), an ingredient (`i`) and empty cells
 * (`.`).
 */
#include <gtest/gtest.h>

#include "match3/rules/board_drawing.h"
#include "match3/rules/move_search.h"
#include "match3/rules/swap_rules.h"

namespace lunora::match3 {
namespace {

using enum SwapVerdict::Outcome;

// Two equal pieces slide back even within a standing match, as in aaaa. A square goes before
// firing a special: dragging a onto the stripe in "a-a", ".aa" gives Square, not FirePartner. A
// rainbow is Valid with a plain piece but merely fires beside an ingredient.
TEST(Swap, IsJudgedByWhatItMakes) {
  // The upper left piece is dragged to the right.
  const std::vector<std::pair<BoardDrawing, SwapVerdict::Outcome>> swaps{
      {{"ab"}, SlideBack},      {{"aaaa"}, SlideBack},
      {{"abaa"}, Valid},        {{"ab", "b.", "b."}, Valid},
      {{"aba", ".aa"}, Square}, {{"a-a", ".aa"}, Square},
      {{"-a"}, FireDragged},    {{"ao"}, FirePartner},
      {{"a*"}, Valid},          {{">|"}, Valid},
      {{"ia"}, SlideBack},      {{"ii"}, SlideBack},
      {{"aiaa"}, Valid},        {{"i*"}, FirePartner},
      {{"oi"}, FireDragged},
  };
  for (const auto& [drawing, outcome] : swaps) {
    EXPECT_EQ(JudgeSwap(ReadDrawing(drawing), {0, 0}, {1, 0}).outcome, outcome)
        << testing::PrintToString(drawing);
  }
}

TEST(Swap, EachSideEarnsItsOwnSpecial) {
  const SwapVerdict verdict =
      JudgeSwap(ReadDrawing({"b.", "ba", "ab", "ba", "ba"}), {0, 2}, {1, 2});
  // After the swap the left column is five b and the right has four a, so the partner's rainbow
  // outranks the dragged piece's stripe and leads.
  EXPECT_TRUE(verdict.partnerLeads);
  EXPECT_EQ(verdict.draggedLeaves, ItemsTypes::HORIZONTAL_STRIPPED);
  EXPECT_EQ(verdict.partnerLeaves, ItemsTypes::RAINBOW);
}

// Among equal threes the later one wins, {8, 0} over {3, 0}. A four or a square beats a three even
// when the three comes later.
TEST(MoveSearch, PrefersTheBestSpecialAndThenTheLastMove) {
  struct Case {
    BoardDrawing drawing;
    GridPos from, to;
  };
  const std::vector<Case> cases{
      {{"aaba"}, {3, 0}, {2, 0}},
      {{"aa-a"}, {3, 0}, {2, 0}},
      {{"aaba.ccdc"}, {8, 0}, {7, 0}},
      {{"aaba.ccdc", "..a......"}, {2, 1}, {2, 0}},
      {{"aa.ccdc", "ab.....", ".a....."}, {1, 2}, {1, 1}},
  };
  for (const auto& [drawing, from, to] : cases) {
    const auto move = FindBestMove(ReadDrawing(drawing));
    ASSERT_TRUE(move) << testing::PrintToString(drawing);
    EXPECT_EQ(std::pair(move->from, move->to), std::pair(from, to))
        << testing::PrintToString(drawing);
  }
}

// In "a*-o" the swap of a and the rainbow would be Valid, but the search does not offer moves that
// rely on specials.
TEST(MoveSearch, FindsNoMoveAcrossCagesOrAmongSpecials) {
  for (const char* row : {"aabA", "aaBa", "aa.a", "a*-o"}) {
    EXPECT_FALSE(FindBestMove(ReadDrawing({row}))) << row;
  }
}

// The colours drawn do not matter, only whether some colouring would allow a move. That takes four
// usable cells in a row; in "aBCd" both middle pieces are caged, so neither end can move in.
TEST(MoveSearch, KnowsWhenNoColoursWouldHelp) {
  for (const char* row : {"abcd", "AB-c", "...."})
    EXPECT_TRUE(HasRoomForMove(ReadDrawing({row}))) << row;
  for (const char* row : {"abc", "aBCd", "abcTdef", "ai-ab"}) {
    EXPECT_FALSE(HasRoomForMove(ReadDrawing({row}))) << row;
  }
}

}  // namespace
}  // namespace lunora::match3
