/*
 * Follows one gesture from `Press` through `Move` to `Release`. A press remembers both a target to
 * click and one to drag; straying far enough drops the click for the drag. Hover is tracked apart
 * from these, for a finger as well as a mouse.
 */
#include "engine/ui/pointer_router.h"

#include "engine/render/screen.h"
#include "engine/ui/hit_test.h"

namespace lunora::inline engine {
namespace {

/// How far a finger may stray, in canvas units, and still be tapping.
constexpr float kDragThreshold = 18;

}  // namespace

void PointerRouter::Update(InputState& input) {
  InputState::Events& events = input.Current();
  if (const Touch* pointer = input.Pointer()) {
    const PointerEvent event{pointer->position, pointer->delta};
    if (pointer->phase == TouchPhase::Began) Press(event);
    // A drag under way is reported even when the finger rests, so that a target sees its speed
    // fall to zero.
    if (pointer->phase == TouchPhase::Moved || dragging_) Move(event);
    if (pointer->phase == TouchPhase::Ended) Release(event);
  } else if (events.hover) {
    HoverAt(events.hover);
  }

  if (events.wheel == 0) return;
  const auto hit = HitTest(input.PointerPosition());
  if (PointerTarget* scrolled = hit ? hit->Taker(&PointerTarget::TakesDrags) : nullptr) {
    // Taking the amount out leaves none for whoever reads the wheel later; with no target it
    // stays.
    scrolled->OnWheel(std::exchange(events.wheel, 0.f));
  }
}

void PointerRouter::Cancel() {
  // Each field is cleared before its callback, so a callback that cancels again finds nothing left
  // to end.
  if (const auto pressed = std::exchange(pressed_, nullptr)) pressed->OnRelease();
  const auto dragged = std::exchange(dragged_, nullptr);
  if (std::exchange(dragging_, false) && dragged) dragged->OnDragEnd();
}

void PointerRouter::Press(const PointerEvent& event) {
  HoverAt(event.position);
  pressedAt_ = event.position;
  const auto hit = HitTest(event.position);
  if (!hit) return;
  dragged_ = hit->Taker(&PointerTarget::TakesDrags);
  pressed_ = hit->Clickable();
  if (pressed_) pressed_->OnPress(event);
}

void PointerRouter::Move(const PointerEvent& event) {
  // Without a target to drag, straying does not end the press; where the finger lifts decides the
  // click.
  if (!dragged_ || !dragged_->IsActiveAndEnabled()) return;
  if (!dragging_) {
    if (!HasStrayed(event.position)) return;
    dragging_ = true;
    if (const auto pressed = std::exchange(pressed_, nullptr)) pressed->OnRelease();
  }
  dragged_->OnDrag(event);
}

void PointerRouter::Release(const PointerEvent& event) {
  // Kept aside because `Cancel` clears the field. `OnRelease` thus comes before `OnClick`.
  const Ref<PointerTarget> pressed = pressed_;
  Cancel();
  HoverAt(std::nullopt);
  // Tests anew, since the finger may have left the pressed target and the callbacks above may have
  // changed the scene.
  const auto hit = HitTest(event.position);
  if (pressed && hit && hit->Clickable() == pressed.Get()) pressed->OnClick(event);
}

void PointerRouter::HoverAt(std::optional<Vec2> pixel) {
  const auto hit = pixel ? HitTest(*pixel) : std::nullopt;
  const Ref<PointerTarget> target = hit ? hit->Taker(&PointerTarget::TakesHover) : nullptr;
  if (target == hovered_) return;
  // The new target is stored before either signal is raised.
  if (const auto left = std::exchange(hovered_, target)) left->onHover(false);
  if (target) target->onHover(true);
}

bool PointerRouter::HasStrayed(Vec2 pixel) const {
  // At 2 pixels to a unit, a finger may stray 36 pixels.
  return glm::distance(pixel, pressedAt_) > kDragThreshold * Screen::CanvasScale();
}

}  // namespace lunora::inline engine
