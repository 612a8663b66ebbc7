#include "foundation/util/helper.h"
#include "journeys/flow/flow_journey.h"
#include "match3/global/init_script.h"
#include "match3/turn/turn_loop.h"

namespace lunora::playtest {
namespace {

using namespace match3;

const BoardDrawing kOpenBoard(6, "......");

class Boosters : public FlowJourney {
 protected:
  static int& Stock(BoostType type) { return Record().FindBooster(type)->num; }

  void TapCell(GridPos pos) { Play({pos, pos}); }

  /// How many of the board's pieces are drawn as one of `signs`.
  static int CountPieces(std::string_view signs) {
    int count = 0;
    for (const char sign : Board() | std::views::join) count += signs.find(sign) != signs.npos;
    return count;
  }
};

TEST_F(Boosters, EachStrikesItsCellsForOneOfItsKindAndNoMove) {
  struct Case {
    const char* button;
    BoostType type;
    BoardDrawing struck;
  };
  for (const Case& c : {Case{"Hammer", BoostType::Hammer, {"....", ".x..", "....", "...."}},
                        Case{"Cart", BoostType::Cart, {"....", "xxx.", "....", "...."}},
                        Case{"Magnet", BoostType::Magnet, {".x..", ".x..", ".x..", ".x.."}}}) {
    // The stripe in the corner keeps the board from being reshuffled.
    Arrange({"....", ".a.i", "....", "-..."});
    const int before = Stock(c.type);
    Player().Tap(c.button);
    TapCell({1, 1});
    EXPECT_EQ(struck, c.struck) << c.button;
    EXPECT_EQ(Level().Limit, 20) << c.button;

    // It is disarmed, so a second press spends nothing.
    TapCell({2, 2});
    EXPECT_EQ(Stock(c.type), before - 1) << c.button;
  }
}

TEST_F(Boosters, AnArmedHammerLocksTheRestSparesAnIngredientAndIsPutBackFree) {
  Arrange({"...i", ".a..", "....", "-..."});
  const BoardDrawing untouched = struck;
  const auto stock = Record().boosterData;

  Run("tap Hammer\ntap Shuffle");
  TapCell({3, 0});
  Run("tap Hammer");
  TapCell({1, 1});

  EXPECT_EQ(struck, untouched);
  EXPECT_EQ(Record().boosterData, stock);
}

TEST_F(Boosters, TheShuffleFiresAtOnceButNotInMidTurn) {
  StartLevel(kOpenBoard);
  const int before = Stock(BoostType::Shuffle);
  Run("tap Hammer");
  Player().Tap(CellPoint({2, 2}));
  Run("expect /level/blocked true\ntap Shuffle\nexpect /level/state \"Playing\"");
  EXPECT_EQ(Stock(BoostType::Shuffle), before);

  AwaitBoard(Player());
  const BoardDrawing unshuffled = Board();
  Run("tap Shuffle\nexpect /level/state \"RegenLevel\"\ntap Shuffle");
  AwaitBoard(Player());
  EXPECT_NE(Board(), unshuffled);
  EXPECT_EQ(Stock(BoostType::Shuffle), before - 1);
}

TEST_F(Boosters, ThePanelSellsAPackForGemsOrSaysThatThereAreTooFew) {
  StartLevel(kOpenBoard);
  int& gems = Service<LevelCounters>().Gems;
  Stock(BoostType::Shuffle) = 1;
  gems = 6;
  Run("tap Shuffle");
  AwaitBoard(Player());

  Press("plus");
  Press("BuyBoost3");
  Run("wait 0.3");
  EXPECT_TRUE(Shows("Not enough gems"));
  EXPECT_EQ(Stock(BoostType::Shuffle), 0);

  Press("BuyBoost2");
  EXPECT_EQ(gems, 1);
  EXPECT_EQ(Stock(BoostType::Shuffle), 3);
  Run("until Shuffle\ntap Shuffle");
  EXPECT_EQ(Stock(BoostType::Shuffle), 2);
}

TEST_F(Boosters, ABonusIsPaidForOnceAndOnlyWhenTheLevelIsStarted) {
  GoHome();
  const Json untouched = State("/record/bonusData");
  Run("set level 2\ntap playMatch3Btn");
  Press("Bonus1");
  Run("tap closeButton\nwait 1");
  EXPECT_EQ(State("/record/bonusData"), untouched);

  Run("tap playMatch3Btn");
  Press("Bonus1");
  Run("tap Bonus2\ntap Bonus2\ntap Bonus2\ntap Bonus3\ntap playButton\nuntil Playing\nwait 1");
  for (const std::string_view signs : {"-|", "o", "*"}) EXPECT_EQ(CountPieces(signs), 1) << signs;
  for (std::size_t i = 0; i < untouched.size(); ++i) {
    EXPECT_EQ(Record().bonusData[i].num, untouched[i]["num"].get<int>() - 1);
    EXPECT_FALSE(Record().bonusData[i].isUsed);
  }
}

TEST_F(Boosters, WhatALevelHasSpentAKilledGameDoesNotGiveBack) {
  GoHome();
  const int bombs = Record().bonusData[1].num;
  const int hammers = Stock(BoostType::Hammer);
  Run("set level 2\ntap playMatch3Btn");
  Press("Bonus2");
  Run("tap playButton\nuntil Playing\nwait 1");
  ASSERT_EQ(CountPieces("o"), 1);
  Run("tap Hammer");
  Player().Tap(CellPoint({2, 2}));
  ASSERT_EQ(Stock(BoostType::Hammer), hammers - 1);

  Run("kill\nlaunch");
  GoHome();
  EXPECT_EQ(Record().bonusData[1].num, bombs - 1);
  EXPECT_FALSE(Record().bonusData[1].isUsed) << "it would be placed again";
  EXPECT_EQ(Stock(BoostType::Hammer), hammers - 1);
}

TEST_F(Boosters, AnUnlimitedBonusIsFreeUntilItsTimeIsUp) {
  GoHome();
  Record().bonusData[0].unlimitedUntil = Helper::CurrentUnixSeconds() + 2;
  Record().bonusData[1].unlimitedUntil = Helper::CurrentUnixSeconds() + 600;
  Run("set level 2\ntap playMatch3Btn");
  Press("Bonus2");
  Run("wait 4\ntap playButton\nuntil Playing\nwait 1");

  EXPECT_EQ(CountPieces("-|"), 0);
  EXPECT_EQ(CountPieces("o"), 1);
  EXPECT_EQ(Record().bonusData[0].num, 2);
  EXPECT_EQ(Record().bonusData[1].num, 2);
}

}  // namespace
}  // namespace lunora::playtest
