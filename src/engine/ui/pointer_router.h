#pragma once

#include "engine/input/input_state.h"
#include "engine/ui/pointer_target.h"

namespace lunora::inline engine {

/// Turns the first finger's comings and goings into presses, clicks and drags of targets.
class PointerRouter {
 public:
  void Update(InputState& input);
  /// Drops the gesture under way, so that it ends in no click.
  void Cancel();

 private:
  void Press(const PointerEvent& event);
  void Move(const PointerEvent& event);
  void Release(const PointerEvent& event);
  void HoverAt(std::optional<Vec2> pixel);
  bool HasStrayed(Vec2 pixel) const;

  Ref<PointerTarget> pressed_;
  Ref<PointerTarget> dragged_;
  Ref<PointerTarget> hovered_;
  Vec2 pressedAt_{0};
  bool dragging_ = false;
};

}  // namespace lunora::inline engine
