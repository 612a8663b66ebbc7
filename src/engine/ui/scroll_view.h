#pragma once

#include "engine/ui/pointer_target.h"

namespace lunora::inline engine {

/// Lets the player drag `content` about inside that one's parent, the viewport, with inertia and a
/// soft stop at the ends. The content hangs from the viewport's upper left corner by its own.
class ScrollView : public PointerTarget {
 public:
  Ref<GameObject> content;
  bool horizontal = false;
  bool vertical = true;
  /// The content moved; gives `NormalizedPosition`.
  Signal<Vec2> onScroll;

  /// From 0 to 1: x from the left end to the right, y from the bottom to the top.
  Vec2 NormalizedPosition() const;
  void SetHorizontalPosition(float normalized);
  void SetVerticalPosition(float normalized);
  /// Jumps to the top left.
  void ScrollToStart();
  Vec2 ViewSize() const;

 protected:
  void OnEnable() override;
  /// Runs after the first layout since enabling, and after each that changed a size or a count.
  virtual void LayoutComplete() {}

  bool TakesDrags() const override { return true; }
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd() override;
  void OnWheel(float notches) override;

 private:
  void LateUpdate() override;
  void WatchLayout();
  void Glide(float seconds);
  /// How far the content can move, and has moved, from the top left; both positive.
  Vec2 Range() const;
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }

  Vec2 velocity_{0};
  Vec2 lastOffset_{0};
  bool dragging_ = false;
  bool laidOut_ = false;
  Vec2 laidOutContent_{0};
  Vec2 laidOutView_{0};
};

}  // namespace lunora::inline engine
