/*
 * Feeds level texts to `ProcessGameDataFromString` and target assets to `ReadTargetLevel`, and
 * checks both what they fill in and what they refuse. Parsing and judging are separate steps for a
 * level: the parser reports the first line it cannot read, while `WhyUnplayable` looks at the
 * resulting level, however far the parser got. The goal tests then offer collected things to the
 * goals that were read.
 */
#include "match3/rules/level_file.h"

#include <gmock/gmock.h>

#include "match3/rules/target_object.h"

namespace lunora::match3 {
namespace {

using enum SquareTypes;

// Settings may stand between rows of cells without disturbing the row count: LIMIT comes after the
// first row, and 54x still lands in the middle of the second. Windows line ends, blank lines and a
// space after the slash are accepted too.
TEST(LevelFile, ReadsKeywordsAndCellsInAnyOrder) {
  LevelFile level;
  ASSERT_FALSE(ProcessGameDataFromString(
      "MODE 3\r\nSIZE 3/3\n\n11 21 13\nLIMIT 1/ 60\n00 54x 37\nCOLOR LIMIT 4\nSTARS 1/2/3\n"
      "INGREDIENTS COUNT 5\nCOLLECT INGREDIENTS 2/1\nCOLLECT COUNT 7/8\nCOLLECT ITEMS 0/6",
      level));

  EXPECT_EQ(level.limitType, LIMIT::TIME);
  EXPECT_EQ(level.Limit, 60);
  EXPECT_EQ(level.colorLimit, 4);
  EXPECT_EQ(level.star3, 3);
  // One number for two ingredients leaves the second count at 0.
  EXPECT_THAT(level.ingrCountTarget, testing::ElementsAre(5, 0));
  EXPECT_EQ(level.ingrTarget[0], Ingredients::Ingredient2);
  EXPECT_EQ(level.collectItems[1], CollectItems::Item6);

  std::vector<SquareTypes> obstacles;
  for (const SquareBlocks& cell : level.levelSquaresFile) obstacles.push_back(cell.Obstacle());
  EXPECT_THAT(obstacles, testing::ElementsAre(NONE, NONE, WIREBLOCK, NONE, SOLIDBLOCK, NONE, NONE,
                                              NONE, NONE));
  EXPECT_EQ((level.levelSquaresFile[{0, 1}].block), NONE);
  // The text gives two rows of three, so the third keeps EMPTY, which differs from the NONE that a
  // written 00 gives.
  EXPECT_EQ((level.levelSquaresFile[{0, 2}].block), EMPTY);
  EXPECT_EQ(CountBlockLayers(level), 3);
  EXPECT_FALSE(WhyUnplayable(level));
}

// Line numbers start at 1 and count the blank line, hence 3. A refused SIZE must leave the earlier
// 2/1 in place, and `star3` stays 0 because nothing after the bad line is read. 50000 x 50000 is
// 2.5 billion cells, more than a 32-bit int holds.
TEST(LevelFile, StopsAtTheFirstBadLine) {
  for (const std::string bad :
       {"LIMIT 0/", "LIMIT 0/x", "COLOR LIMIT 99999999999", "COLLECT COUNT 1/2/3", "11 11 11", "1",
        "1x 11", "SIZE 0/4", "SIZE 50000/50000"}) {
    LevelFile level;
    const auto error = ProcessGameDataFromString("SIZE 2/1\n\n" + bad + "\nSTARS 1/2/3", level);
    ASSERT_TRUE(error) << bad;
    EXPECT_EQ(error->line, 3) << bad;
    EXPECT_EQ(level.levelSquaresFile.maxCols, 2) << bad;
    EXPECT_EQ(level.star3, 0) << bad;
  }
}

TEST(LevelFile, KnowsWhatCannotBePlayed) {
  for (const char* text :
       {"SIZE 3/3\nCOLOR LIMIT 4", "MODE\nCOLOR LIMIT 4\n11 11\nSIZE 3/3", "MODE\nSIZE 3/3",
        "MODE\nSIZE 3/3\nCOLOR LIMIT 7", "MODE\nSIZE 3/3\nCOLOR LIMIT 4\nLIMIT 0/-1",
        "MODE\nCOLOR LIMIT 4\nSIZE 2/1\n00 16"}) {
    LevelFile level;
    // The parser's error is ignored on purpose: a text it gave up on must still come out as
    // unplayable.
    ProcessGameDataFromString(text, level);
    EXPECT_TRUE(WhyUnplayable(level)) << text;
  }
}

// Past the end, the second half repeats: with 60 levels, 61 to 90 play 31 to 60, and 91 starts at
// 31 again. With a single level there is no half to repeat, and level 1 must still come out.
TEST(LevelFile, TheLaterLevelsComeRoundAgain) {
  EXPECT_EQ(RepeatedLevel(60, 60), 60);
  EXPECT_EQ(RepeatedLevel(61, 60), 31);
  EXPECT_EQ(RepeatedLevel(90, 60), 60);
  EXPECT_EQ(RepeatedLevel(91, 60), 31);
  EXPECT_EQ(RepeatedLevel(INT_MAX, 1), 1);
}

TEST(Goals, CountOnlyTheirOwnKind) {
  auto level = ReadTargetLevel(R"({"targets": [
      {"type": "COLLECT", "icon": "heart", "color": 0, "targetCount": 2},
      {"type": "INGREDIENT", "icon": "ingredient_2", "targetCount": 1},
      {"type": "BLOCKS", "icon": "block", "targetCount": 1},
      {"type": "SCORE", "targetCount": 10}]})");
  ASSERT_TRUE(level);
  const auto offer = [&](const Collected& thing) {
    std::string taken;
    // The loop asks each goal even after one has taken the thing, so the text has one mark per
    // goal in asset order.
    for (TargetObject& goal : level->targets) taken += goal.SetOff(thing, 1, 10) ? 'x' : '.';
    return taken;
  };
  EXPECT_EQ(offer({.color = 0}), "x...");
  EXPECT_EQ(offer({.color = 1}), "....");
  EXPECT_EQ(offer({.color = kIngredientColor, .ingredient = "ingredient_1"}), "....");
  EXPECT_EQ(offer({.color = kIngredientColor, .ingredient = "ingredient_2"}), ".x..");
  EXPECT_EQ(offer({.isBlockLayer = true}), "..x.");
  // One heart of two is still wanted here. The score goal never answers that it took something,
  // yet it counts as done once the second heart is in.
  EXPECT_FALSE(AllDone(level->targets));
  offer({.color = 0});
  EXPECT_TRUE(AllDone(level->targets));
}

TEST(Goals, ABrokenAssetIsRefused) {
  for (const char* json : {"", "{}", R"({"targets": null})", R"({"targets": [{"type": "JAM"}]})",
                           R"({"targets": [{"type": "COLLECT", "color": "red"}]})"}) {
    EXPECT_FALSE(ReadTargetLevel(json)) << json;
  }
}

}  // namespace
}  // namespace lunora::match3
