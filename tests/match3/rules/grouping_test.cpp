/*
 * Reads boards drawn as text and compares the groups that `CombineManager` forms, by resulting
 * special and number of pieces, with what each shape should leave. The last test sets the grouping
 * against the separate run search on random boards, since both must agree on whether a match
 * exists. In the drawings a lower-case letter is a plain piece, its capital the same piece in a
 * cage.
 */
#include <gmock/gmock.h>

#include <random>

#include "match3/rules/board_drawing.h"
#include "match3/rules/combine_manager.h"
#include "match3/rules/run_search.h"

namespace lunora::match3 {
namespace {

using enum ItemsTypes;
/// The special of a group, and how many different pieces it has.
using Group = std::pair<ItemsTypes, size_t>;

// A piece may be listed twice where two runs cross, so the set counts it once. Groups without
// pieces are dropped; the others keep their order, which the expected lists rely on.
std::vector<Group> GroupsOf(const BoardState& board) {
  std::vector<Group> groups;
  for (const Combine& group : CombineManager().GetCombine(board)) {
    const std::set<GridPos> pieces(group.items.begin(), group.items.end());
    if (!pieces.empty()) groups.emplace_back(group.nextType, pieces.size());
  }
  return groups;
}

// Where shapes overlap, a line of five goes before a corner or T, and those and a line of four
// before a square. A piece belongs to one group: in the arch, the bomb takes the top row and one
// leg, leaving 2 of the other leg. A row of four leaves a vertical stripe, a column a horizontal
// one.
TEST(Grouping, EachShapeLeavesItsSpecial) {
  const std::vector<std::pair<BoardDrawing, std::vector<Group>>> shapes{
      {{"aab"}, {}},
      {{"aa-aa"}, {}},
      {{"aa#a"}, {}},
      {{"ooo", "iii"}, {}},
      {{"aAa"}, {{NONE, 3}}},
      {{"aaabbb"}, {{NONE, 3}, {NONE, 3}}},
      {{"aaaa"}, {{VERTICAL_STRIPPED, 4}}},
      {{"a", "a", "a", "a"}, {{HORIZONTAL_STRIPPED, 4}}},
      {{"aaaaa"}, {{RAINBOW, 5}}},
      {{"a", "a", "a", "a", "a"}, {{RAINBOW, 5}}},
      {{"a..", "a..", "aaa"}, {{PAINTBOMB, 5}}},
      {{"aaa", ".a.", ".a."}, {{PAINTBOMB, 5}}},
      {{".a.", "aaa", ".a."}, {{PAINTBOMB, 5}}},
      {{"aaaa", ".a..", ".a.."}, {{PAINTBOMB, 6}}},
      {{"aaaaa", "..a..", "..a.."}, {{RAINBOW, 7}}},
      {{"aaa", "a.a", "a.a"}, {{PAINTBOMB, 5}, {NONE, 2}}},
      {{"aa", "aa"}, {{PLANE, 4}}},
      {{"aaa", "aa."}, {{PLANE, 5}}},
      {{"aa", "aa", ".a"}, {{PLANE, 5}}},
      {{"aaa", "aaa"}, {{PLANE, 6}}},
      {{"aaaa", ".aa."}, {{VERTICAL_STRIPPED, 4}}},
      {{"aaa", "aa.", "a.."}, {{PAINTBOMB, 5}}},
  };
  for (const auto& [drawing, groups] : shapes) {
    EXPECT_EQ(GroupsOf(ReadDrawing(drawing)), groups) << testing::PrintToString(drawing);
  }
}

TEST(Grouping, LeavesOutPiecesThatAreFallingOrChanging) {
  BoardState falling = ReadDrawing({"aaa"});
  falling[{1, 0}].piece->falling = true;
  EXPECT_THAT(GroupsOf(falling), testing::IsEmpty());

  // Between a colour change and its animation's end, a special is not yet of its kind.
  const BoardState changing({3, 1}, {.piece = PieceState{kSpecialColor}});
  EXPECT_THAT(GroupsOf(changing), testing::IsEmpty());
  EXPECT_FALSE(HasMatch(changing));
}

// The cascade repeats while `HasMatch` holds, so it would never end over a match with no group.
TEST(Grouping, FindsAGroupExactlyWhenTheRunSearchFindsAMatch) {
  // The fixed seed and plain `%` give the same boards on each run, so a failure can be repeated.
  // The letters are weighted towards a and b to make matches frequent.
  std::mt19937 random(1);
  for (int trial = 0; trial < 3000; ++trial) {
    BoardDrawing drawing(5, "     ");
    for (std::string& row : drawing) {
      for (char& cell : row) cell = "aaabbco#"[random() % 8];
    }
    const BoardState board = ReadDrawing(drawing);
    ASSERT_EQ(HasMatch(board), !GroupsOf(board).empty()) << testing::PrintToString(drawing);
  }
}

}  // namespace
}  // namespace lunora::match3
