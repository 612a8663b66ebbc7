/*
 * Answers from the first entry of `Input::Touches()` alone, so further fingers have no effect.
 */
#include "foundation/util/touch_utils.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace lunora::inline foundation::Utils {
namespace {

bool FirstTouchIs(TouchPhase phase) {
  // The test for emptiness must come first, as `front` needs an element.
  return !Input::Touches().empty() && Input::Touches().front().phase == phase;
}

}  // namespace

bool IsTouchOrMouseDown() {
  return FirstTouchIs(TouchPhase::Began);
}

bool IsTouchOrMouseUp() {
  return FirstTouchIs(TouchPhase::Ended);
}

bool IsTouchOrMouseHolding() {
  // False in the frames where the touch begins or ends, so at most one of the three tests holds.
  return FirstTouchIs(TouchPhase::Moved);
}

Vec2 GetTouchOrMousePosition() {
  return Input::Touches().empty() ? Vec2(1) : Input::Touches().front().position;
}

Vec2 CenterPosition() {
  return Screen::Size() / 2.f;
}

}  // namespace lunora::inline foundation::Utils
