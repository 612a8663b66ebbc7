#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/render/sprite.h"

// The arithmetic of a prize wheel. Angles are degrees, anticlockwise.
namespace lunora::meta {

/// One piece of a prize wheel.
struct WheelPiece {
  /// The owner's name for the piece, handed back when it wins.
  int64_t id = 0;
  SpritePtr Icon;
  std::string Label;
  std::string Amount;
  /// Its weight among the pieces.
  float Chance = 100;
  int Index = 0;
  /// The sum of the chances up to and including this piece's.
  double _weight = 0;
};

/// How a wheel is divided.
struct WheelAngles {
  float pieceAngle = 0;
  float halfPieceAngle = 0;
  /// How far from a piece's centre line the wheel may stop, so that no win looks doubtful.
  float halfPieceAngleWithPaddings = 0;
};

WheelAngles DivideWheel(int pieceCount);

/// Numbers the pieces and sums their chances. Answers the total.
double WeighPieces(std::span<WheelPiece> pieces);

/// The weighed piece that `roll`, in [0, 1), falls on. A piece with no chance wins only when no
/// piece has one.
int PieceForRoll(std::span<const WheelPiece> pieces, double roll);

/// Where a spin of `seconds` ends so that piece `index` rests under the pointer: two clockwise
/// turns a second, then the place within the piece that `roll`, in [0, 1], picks.
float StopAngle(const WheelAngles& angles, int index, int seconds, float roll);

/// Follows a turning wheel and says when another piece has passed the pointer.
class WheelTicker {
 public:
  WheelTicker(float startAngle, float halfPieceAngle)
      : previous_(startAngle), halfPieceAngle_(halfPieceAngle) {}

  /// True when the turn to `angle` earns a tick.
  bool TurnTo(float angle);

 private:
  float previous_;
  float halfPieceAngle_;
  bool onLine_ = false;
};

}  // namespace lunora::meta
