/*
 * Collects device events between frames and turns them into one steady picture per frame. Keys,
 * text, wheel and hover are handed over whole, while touches wait in a queue.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <utility>

namespace lunora::inline engine {

void InputState::KeyDown(std::string key) {
  held_.insert(key);
  coming_.keys.push_back(std::move(key));
}

void InputState::KeyUp(const std::string& key) {
  if (held_.erase(key) > 0) coming_.releasedKeys.push_back(key);
}

void InputState::ReleaseAll() {
  // Touches that the game has not seen yet are dropped; those it knows get a lift.
  queue_.clear();
  for (const Touch& touch : touches_) FingerUp(touch.id, touch.position);
  held_.clear();
}

void InputState::BeginFrame() {
  current_ = std::exchange(coming_, {});
  std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  // A second finger still down does not inherit the role of pointer; that takes a touch that
  // begins when no other is there.
  if (!Pointer()) pointerId_.reset();
  // Has to come before the queue, as `Apply` refuses events for a touch in phase `Began`. A
  // refused event holds back all behind it: down, move and up arriving together take three frames.
  for (Touch& touch : touches_) touch = {touch.id, TouchPhase::Stationary, touch.position};
  while (!queue_.empty() && Apply(queue_.front())) queue_.pop_front();

  if (const Touch* pointer = Pointer()) {
    pointerPosition_ = pointer->position;
  } else if (current_.hover) {
    pointerPosition_ = *current_.hover;
  }
}

bool InputState::Apply(const Touch& event) {
  const auto touch = std::ranges::find(touches_, event.id, &Touch::id);
  if (touch == touches_.end()) {
    if (event.phase != TouchPhase::Began) return true;
    if (touches_.empty()) pointerId_ = event.id;
    touches_.push_back(event);
    return true;
  }
  // However fast a flick is, the game sees it come down, move and lift in frames of their own.
  if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
  if (touch->phase == TouchPhase::Moved && event.phase == TouchPhase::Ended) return false;
  if (event.phase == TouchPhase::Began) return true;
  // Several moves in one frame add up: from 10 to 13 to 18 gives a delta of 8.
  touch->delta += event.position - touch->position;
  touch->position = event.position;
  touch->phase = event.phase;
  return true;
}

const Touch* InputState::Pointer() const {
  const auto found = std::ranges::find(touches_, pointerId_, &Touch::id);
  return found == touches_.end() ? nullptr : &*found;
}

}  // namespace lunora::inline engine
