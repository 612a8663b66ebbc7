/*
 * Moves its object along a straight line plus a sampled bend. Init arms a flight, and Update runs
 * it until progress reaches 1, then calls back once.
 */
#include "match3/effects/curve.h"

#include "engine/core/time.h"

namespace lunora::match3 {
namespace {

/// A flight that covers less than this sideways bends less, by the factor below.
constexpr float kShortFlight = 5;
constexpr float kShortFlightFlattening = 2.5f;

}  // namespace

void Curve::Init(Vec2 start, Vec2 end, Action callback) {
  const bool isShort = glm::abs(end.x - start.x) < kShortFlight;
  bend_ = isShort ? lerpOffset / kShortFlightFlattening : lerpOffset;
  callback_ = std::move(callback);
  startPos_ = start;
  // The curve ends on 1 and so adds the whole bend, which is taken off here to land on `end`.
  endPos_ = end - bend_;
  timer_ = 0;
  startTrail_ = true;
}

void Curve::Update() {
  timer_ += Time::Delta();
  if (timer_ >= existTime) Object().SetActive(false);
  if (!startTrail_) return;

  const float progress = timer_ / lerpTime;
  Object().SetWorldPosition(Lerp(startPos_, endPos_, progress) + bend_ * Sample(curve, progress));
  if (progress < 1) return;
  startTrail_ = false;
  if (callback_) callback_();
}

}  // namespace lunora::match3
