/*
 * Follows a spin through its rules: chances are weighed, a roll picks a piece, the wheel gets a
 * stopping angle, and the ticker counts pieces going by.
 */
#include "meta/wheel/wheel_rules.h"

#include <gmock/gmock.h>

#include <cmath>

namespace lunora::meta {
namespace {

using testing::ElementsAre;

/// How often each piece wins over evenly spread rolls, of which the first is exactly 0.
std::vector<int> Wins(std::initializer_list<float> chances) {
  constexpr int kRolls = 400;
  std::vector<WheelPiece> pieces;
  for (const float chance : chances) pieces.push_back({.Chance = chance});
  WeighPieces(pieces);
  std::vector<int> wins(pieces.size());
  // Dividing by 399.5 keeps the last roll below 1. With chances 10 and 30, rolls 0 to 99 fall
  // below a quarter, giving exactly 100 wins.
  for (int i = 0; i < kRolls; ++i) ++wins.at(PieceForRoll(pieces, i / (kRolls - 0.5)));
  return wins;
}

TEST(WheelRules, PiecesWinInProportionToTheirChances) {
  EXPECT_THAT(Wins({0, 10, 30}), ElementsAre(0, 100, 300));
  EXPECT_THAT(Wins({5, 0, 5, 0}), ElementsAre(200, 0, 200, 0));
  // With no chances at all the first piece wins, so a spin always has a result.
  EXPECT_THAT(Wins({0, 0}), ElementsAre(400, 0));
}

TEST(WheelRules, TheWheelStopsWellInsideTheWonPieceAfterFourteenTurns) {
  const WheelAngles angles = DivideWheel(8);
  for (int index = 0; index < 8; ++index) {
    for (const auto& [roll, offCentre] : {std::pair{0.f, 16.875f}, {0.5f, 0.f}, {1.f, -16.875f}}) {
      // Piece `index` is drawn 45 x index degrees clockwise from the pointer.
      const float pieceAt = StopAngle(angles, index, 7, roll) - 45.f * static_cast<float>(index);
      EXPECT_FLOAT_EQ(pieceAt, -14 * 360 + offCentre) << index << " " << roll;
    }
  }
}

TEST(WheelRules, EachPieceThatPassesTicksOnce) {
  WheelTicker ticker(0, DivideWheel(8).halfPieceAngle);
  int ticks = 0;
  // Half-degree steps are exact in a float and land right on the piece edges, where a tick could
  // be missed or doubled.
  for (int step = 1; step <= 720; ++step) ticks += ticker.TurnTo(-0.5f * static_cast<float>(step));
  EXPECT_EQ(ticks, 8);
}

}  // namespace
}  // namespace lunora::meta
