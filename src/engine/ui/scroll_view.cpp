/*
 * Moves the content by an offset from its start, which dragging sets directly and `Glide` carries
 * on by velocity. Dragging may push the offset past the ends; gliding springs it back.
 * `LateUpdate` settles the layout first, so that gliding works with the current range, and reports
 * the frame's total movement once.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/ui/layout_group.h"

namespace lunora::inline engine {
namespace {

/// Per second: how quickly a fling dies down, and how quickly an overshoot springs back.
constexpr float kFriction = 3;
constexpr float kSpring = 14;
/// How much of a drag beyond an end the content follows.
constexpr float kGive = 0.35f;
constexpr float kRestingSpeed = 8;
constexpr float kUnitsPerNotch = 130;

/// Offsets count rightwards and downwards into the content, which moves the other way.
const Vec2 kOffsetToPosition{-1, 1};

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
  const Vec2 range = Range();
  const Vec2 offset = Offset();
  // With a range of 400, a vertical offset of 100 gives 0.75. An axis without range reports its
  // start: left, or top.
  return {range.x > 0 ? offset.x / range.x : 0, range.y > 0 ? 1 - offset.y / range.y : 1};
}

void ScrollView::SetHorizontalPosition(float normalized) {
  // Otherwise a glide under way would carry the content off again.
  velocity_.x = 0;
  SetOffset({Range().x * normalized, Offset().y});
}

void ScrollView::SetVerticalPosition(float normalized) {
  velocity_.y = 0;
  SetOffset({Offset().x, Range().y * (1 - normalized)});
}

void ScrollView::ScrollToStart() {
  velocity_ = Vec2(0);
  SetOffset(Vec2(0));
}

Vec2 ScrollView::ViewSize() const {
  return content->Parent()->Size();
}

void ScrollView::OnEnable() {
  // Makes the next layout count as the first, so `LayoutComplete` runs again after each enabling.
  laidOut_ = dragging_ = false;
  velocity_ = Vec2(0);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  dragging_ = true;
  const Affine toView = content->Parent()->LocalToScreen().Inverse();
  Vec2 step = toView.Vector(event.delta) * kOffsetToPosition * Axes();
  const Vec2 offset = Offset();
  // `equal` chooses for each axis: inside the range a step counts in full, while beyond an end 20
  // units become 7.
  step *= glm::mix(Vec2(kGive), Vec2(1), glm::equal(offset, glm::clamp(offset, Vec2(0), Range())));
  SetOffset(offset + step);
  // Blending evens out jerky frames, and lets a finger that stops before lifting bring the fling
  // down.
  if (Time::RealDelta() > 0) velocity_ = glm::mix(velocity_, step / Time::RealDelta(), 0.4f);
}

void ScrollView::OnDragEnd() {
  dragging_ = false;
}

// Speed that decays at `kFriction` covers speed / `kFriction`: one notch adds 390 a second, hence
// about 130 units. Upward notches lead back to the start.
void ScrollView::OnWheel(float notches) {
  // A fling of this speed glides just that far.
  velocity_ -= Axes() * (notches * kUnitsPerNotch * kFriction);
}

void ScrollView::LateUpdate() {
  if (!content) return;
  WatchLayout();
  if (!dragging_) Glide(Time::RealDelta());
  if (std::exchange(lastOffset_, Offset()) != Offset()) onScroll(NormalizedPosition());
}

void ScrollView::WatchLayout() {
  // Arranges now, as the group's own turn may come later in the frame and the size is read below.
  if (auto* layout = content->Get<LayoutGroup>()) layout->Arrange();
  if (laidOut_ && laidOutContent_ == content->Size() && laidOutView_ == ViewSize()) return;
  laidOut_ = true;
  laidOutContent_ = content->Size();
  laidOutView_ = ViewSize();
  // Content that shrank may leave the old offset beyond its new end.
  SetOffset(glm::clamp(Offset(), Vec2(0), Range()));
  LayoutComplete();
}

void ScrollView::Glide(float seconds) {
  Vec2 offset = Offset() + velocity_ * seconds;
  const Vec2 within = glm::clamp(offset, Vec2(0), Range());
  const Vec2 brake = glm::mix(Vec2(2 * kSpring), Vec2(kFriction), glm::equal(offset, within));
  // The exponential makes the decay independent of the frame rate.
  velocity_ *= glm::exp(-brake * seconds);
  if (glm::length(velocity_) < kRestingSpeed) velocity_ = Vec2(0);

  // After 0.1 seconds about a quarter of an overshoot is left.
  offset = glm::mix(within, offset, std::exp(-kSpring * seconds));
  // Snapping ends the approach, which would otherwise go on moving the content by ever smaller
  // steps.
  SetOffset(glm::distance(offset, within) < 0.5f ? within : offset);
}

Vec2 ScrollView::Range() const {
  return glm::max(content->Size() - ViewSize(), 0.f) * Axes();
}

Vec2 ScrollView::Offset() const {
  return content->position * kOffsetToPosition * Axes();
}

void ScrollView::SetOffset(Vec2 offset) {
  // An axis that does not scroll keeps the position it has.
  content->position = glm::mix(content->position, offset * kOffsetToPosition, Axes());
}

}  // namespace lunora::inline engine
