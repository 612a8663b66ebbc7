/*
 * Answers questions about the current frame from the `InputState` service and keeps nothing
 * itself, so answers change when `BeginFrame` deals out the next frame.
 */
#include "engine/input/input.h"

#include "engine/input/input_state.h"
#include "engine/ui/hit_test.h"

namespace lunora::inline engine::Input {
namespace {

constexpr float kPinchPerNotch = 60;

InputState& State() {
  return Service<InputState>();
}

bool PointerIs(TouchPhase phase) {
  const Touch* pointer = State().Pointer();
  return pointer && pointer->phase == phase;
}

}  // namespace

std::span<const Touch> Touches() {
  return State().Touches();
}

bool PointerDown() {
  return PointerIs(TouchPhase::Began);
}

bool PointerHeld() {
  // True from the frame of the touch on, but already false in the one where it lifts.
  return State().Pointer() && !PointerUp();
}

bool PointerUp() {
  return PointerIs(TouchPhase::Ended);
}

Vec2 PointerPosition() {
  return State().PointerPosition();
}

bool PointerOverUi() {
  return HitTest(PointerPosition()).has_value();
}

float Pinch() {
  float pixels = State().Current().wheel * kPinchPerNotch;
  if (const auto touches = Touches(); touches.size() == 2) {
    const Vec2 span = touches[0].position - touches[1].position;
    // Taking back both deltas gives the previous span. Fingers now at x 0 and 110, the second
    // having moved by 10, were 100 apart, which adds 10 pixels.
    pixels += glm::length(span) - glm::length(span - touches[0].delta + touches[1].delta);
  }
  return pixels;
}

bool KeyDown(std::string_view key) {
  const auto& keys = State().Current().keys;
  return std::ranges::find(keys, key) != keys.end();
}

bool KeyUp(std::string_view key) {
  return std::ranges::count(State().Current().releasedKeys, key) > 0;
}

bool KeyHeld(std::string_view key) {
  // A key pressed and released between two frames is no longer in `held_`, yet counts as held for
  // this one.
  return State().IsHeld(key) || KeyDown(key);
}

const std::string& Typed() {
  return State().Current().typed;
}

}  // namespace lunora::inline engine::Input
