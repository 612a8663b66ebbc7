/*
 * Feeds a press into the look of everything below the button. The pointer callbacks only record
 * state; `Adjust` turns that state into a matrix and a tint during a walk of the scene.
 */
#include "engine/ui/button.h"

#include "engine/math/ease.h"
#include "engine/render/inherited.h"

namespace lunora::inline engine {
namespace {

constexpr float kRiseSeconds = 0.22f;
constexpr float kSink = 6;
constexpr float kShrink = 0.05f;
/// Large buttons shrink by no more than this many units a side.
constexpr float kLargestShrink = 10;
const Color kPressedTint{0.9f, 0.86f, 0.9f, 1};
const Color kDisabledTint{0.82f, 0.76f, 0.82f, 0.6f};

}  // namespace

void Button::OnDisable() {
  pressed_ = false;
}

void Button::OnPress(const PointerEvent&) {
  pressed_ = true;
}

void Button::OnRelease() {
  pressed_ = false;
  releasedAt_ = Time::Real();
}

void Button::OnClick(const PointerEvent&) {
  onClick();
}

float Button::Depth() const {
  if (pressed_) return 1;
  // `OutBack` runs past 1 before it settles, so the depth dips below 0 and the button briefly
  // swells.
  return 1 - Eased(Ease::OutBack, static_cast<float>(Time::Real() - releasedAt_) / kRiseSeconds);
}

void Button::Adjust(Inherited& inherited) const {
  // A walk for touches sees the button at rest, so its hit area does not move under the finger.
  if (!animated || inherited.forTouch) return;
  if (!interactable) inherited.tint *= kDisabledTint;
  const float depth = Depth();
  if (depth == 0) return;
  const Vec2 size = inherited.rect.Size();
  // At 800 units wide the cap gives 20 / 800 = 0.025, which is 10 units a side.
  const float shrink = depth * std::min(kShrink, 2 * kLargestShrink / std::max(size.x, size.y));
  // Scaling about the origin pulls the centre inwards by `shrink` of itself; this puts it back
  // before sinking.
  const Vec2 shift = inherited.rect.Centre() * shrink - Vec2(0, kSink * depth);
  inherited.toScreen = inherited.toScreen * Affine::From(shift, 0, Vec2(1 - shrink));
  if (pressed_) inherited.tint *= kPressedTint;
}

}  // namespace lunora::inline engine
