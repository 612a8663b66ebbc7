/*
 * Draws the pieces once at the start, then for each spin picks a winner by weight and turns the
 * disc to it. The result is settled before anything moves; the tween only plays towards it, and
 * EndSpin reports it. A set winner_ marks a running spin and points into wheelPieces, so that
 * vector must not be resized until the spin ends.
 */
#include "meta/wheel/prize_wheel.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/motion/tween.h"

namespace lunora::meta {

void PrizeWheel::Start() {
  angles_ = DivideWheel(static_cast<int>(wheelPieces.size()));
  Generate();
  // The weighing also stores the running sums and indexes that PieceForRoll reads, so it has to
  // happen before the first spin.
  if (WeighPieces(wheelPieces) <= 0) Log::Error("You can't set all pieces chance to zero");
}

void PrizeWheel::Generate() {
  const auto extraPieces = static_cast<float>(std::ssize(wheelPieces) - piecesMin);
  const auto range = static_cast<float>(piecesMax - piecesMin);
  // 0 is a wheel with the fewest pieces and 1 one with the most: 8 pieces between limits of 2 and
  // 12 give 6 / 10 = 0.6. Equal limits give 0 instead of a division by zero.
  const float crowding = range == 0 ? 0 : std::clamp(extraPieces / range, 0.f, 1.f);
  const Vec2 size = glm::mix(pieceMaxSize, pieceMinSize, crowding);

  float clockwise = 0;
  for (const WheelPiece& piece : wheelPieces) {
    // Positive angles run anticlockwise, so the pieces are laid out with negative ones. On a wheel
    // of eight, piece 1 sits at -45 and the line after it at -67.5.
    pieceTemplate(*wheelPiecesParent, piece, size).rotation = -clockwise;
    lineTemplate(*linesParent).rotation = -(clockwise + angles_.halfPieceAngle);
    clockwise += angles_.pieceAngle;
  }
}

void PrizeWheel::Spin() {
  if (IsSpinning() || wheelPieces.empty()) return;
  const int index = PieceForRoll(wheelPieces, Random::Value());
  winner_ = &wheelPieces[index];
  if (onSpinStartEvent_) onSpinStartEvent_();

  // Without the last spin's whole turns, which would leave this one nowhere to go.
  const float from = std::fmod(wheelCircle->rotation, 360.f);
  const float to = StopAngle(angles_, index, spinDuration, Random::Value());
  const auto turn = [this,
                     ticker = WheelTicker(from, angles_.halfPieceAngle)](float angle) mutable {
    wheelCircle->rotation = middleCircle->rotation = angle;
    if (!ticker.TurnTo(angle)) return;
    Audio::Play(tickAudioClip, volume);
    ticked();
  };

  mouse->StartSpin();
  decoratorBlink->Play("spin", false);
  Tweens::Value(Object(), from, to, static_cast<float>(spinDuration), turn)
      .With(Ease::OutQuart)
      .Then([this] { EndSpin(); });
}

void PrizeWheel::EndSpin() {
  // Cleared before the callback, so that the wheel already counts as stopped there and may be spun
  // again. The reference stays good because the piece itself lives in wheelPieces.
  const WheelPiece& won = *std::exchange(winner_, nullptr);
  mouse->Reset();
  decoratorBlink->Play("idle", true);
  if (onSpinEndEvent_) onSpinEndEvent_(won);
}

}  // namespace lunora::meta
