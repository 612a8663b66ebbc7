/*
 * Does the sums of a prize wheel apart from its scene: how wide a piece is, which piece a roll
 * wins, where the wheel stops and when it ticks. WeighPieces has to run before PieceForRoll, and
 * again after a change of chances, since the pick relies on the stored sums.
 */
#include "meta/wheel/wheel_rules.h"

#include <algorithm>
#include <cmath>

namespace lunora::meta {
namespace {

constexpr int kFullTurn = 360;
constexpr int kDegreesPerSecond = 2 * kFullTurn;
constexpr float kStopWindow = 0.75f;

}  // namespace

WheelAngles DivideWheel(int pieceCount) {
  // The max keeps an empty wheel from dividing by zero. Eight pieces give 45 degrees each, a half
  // of 22.5 and a stopping window of 16.875 to either side.
  const int wholeDegrees = kFullTurn / std::max(pieceCount, 1);
  const auto piece = static_cast<float>(wholeDegrees);
  return {piece, piece / 2, piece / 2 * kStopWindow};
}

double WeighPieces(std::span<WheelPiece> pieces) {
  double total = 0;
  int index = 0;
  for (WheelPiece& piece : pieces) {
    total += piece.Chance;
    piece._weight = total;
    piece.Index = index++;
  }
  return total;
}

int PieceForRoll(std::span<const WheelPiece> pieces, double roll) {
  const auto won = std::ranges::find_if(pieces, [&](const WheelPiece& piece) {
    // Chances of 1, 0 and 3 have sums of 1, 1 and 4. A roll of 0.2 looks for 0.8 and wins the
    // first piece; 0.5 looks for 2 and wins the third. The test of Chance matters at a roll of 0,
    // which a leading piece without a chance would otherwise win.
    return piece.Chance > 0 && piece._weight >= roll * pieces.back()._weight;
  });
  return won == pieces.end() ? 0 : won->Index;
}

float StopAngle(const WheelAngles& angles, int index, int seconds, float roll) {
  const float centre = -angles.pieceAngle * static_cast<float>(index);
  const float window = angles.halfPieceAngleWithPaddings;
  // Piece 2 of 8 in a spin of 7 seconds with a roll of 0.5: the centre is -90 and the turns add
  // 5040, so the wheel ends at -4950. That is fourteen clockwise turns less 90 degrees, which
  // brings the piece drawn at -90 to the top.
  return -(std::lerp(centre - window, centre + window, roll) +
           static_cast<float>(kDegreesPerSecond * seconds));
}

bool WheelTicker::TurnTo(float angle) {
  // Counts in half pieces. From a piece's centre the first half reaches the line and is silent;
  // the second leaves it behind and ticks. One call counts at most one half, however far the wheel
  // has turned.
  if (std::abs(previous_ - angle) < halfPieceAngle_) return false;
  previous_ = angle;
  onLine_ = !onLine_;
  return !onLine_;
}

}  // namespace lunora::meta
