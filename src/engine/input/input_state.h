#pragma once

#include <deque>
#include <optional>
#include <set>
#include <vector>

#include "engine/input/input.h"

namespace lunora::inline engine {

/// Takes the device's input as it comes, and deals it out a frame at a time: the inside of `Input`.
class InputState {
 public:
  void FingerDown(long id, Vec2 position) { queue_.push_back({id, TouchPhase::Began, position}); }
  void FingerMove(long id, Vec2 position) { queue_.push_back({id, TouchPhase::Moved, position}); }
  void FingerUp(long id, Vec2 position) { queue_.push_back({id, TouchPhase::Ended, position}); }
  /// The mouse moved with no button held.
  void Hover(Vec2 position) { coming_.hover = position; }
  /// Notches away from the user.
  void Wheel(float notches) { coming_.wheel += notches; }
  void KeyDown(std::string key);
  void KeyUp(const std::string& key);
  void Type(std::string_view text) { coming_.typed += text; }
  /// Lets go of everything, as when the window loses focus.
  void ReleaseAll();

  /// Makes what has come since the last call the input of this frame.
  void BeginFrame();

  /// What happened in one frame, apart from touches.
  struct Events {
    std::vector<std::string> keys;
    std::vector<std::string> releasedKeys;
    std::string typed;
    float wheel = 0;
    std::optional<Vec2> hover;
  };

  Events& Current() { return current_; }
  const std::vector<Touch>& Touches() const { return touches_; }
  /// The finger that came down when no other was; null when it is not there.
  const Touch* Pointer() const;
  Vec2 PointerPosition() const { return pointerPosition_; }
  bool IsHeld(std::string_view key) const { return held_.contains(key); }

 private:
  /// Whether `event` fitted into this frame.
  bool Apply(const Touch& event);

  std::deque<Touch> queue_;
  std::vector<Touch> touches_;
  std::optional<long> pointerId_;
  Vec2 pointerPosition_{0};
  std::set<std::string, std::less<>> held_;
  Events coming_;
  Events current_;
};

}  // namespace lunora::inline engine
