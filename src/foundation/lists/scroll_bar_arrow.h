#pragma once

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace lunora::inline foundation {

enum class ArrowType { Left, Right };

/// Marks a button below a `ScrollBarArrow` as one of its two arrows.
class ScrollArrow : public Component {
 public:
  foundation::ArrowType ArrowType = foundation::ArrowType::Left;
  Ref<Button> button;
};

/// A scroll view of equal items that can bring the n-th into view, and that steps from item to item
/// with arrows if it has any.
class ScrollBarArrow : public ScrollView {
 public:
  /// The part of the whole way that one item makes; 0 when all of them fit.
  float scrollSpeed = 5;

  /// Scrolls, or without `scroll` jumps, to the item at `index`, once the list has been laid out.
  RoutineHandle Goto(float index, bool scroll);

  void OnLeftClicked();
  void OnRightClicked();

 private:
  void OnEnable() override;
  void Start() override;
  void LayoutComplete() override;
  Routine IEGoto(float index, bool scroll);

  /// How far the list has been scrolled from its first item, from 0 to 1.
  float Travel() const;
  void SetTravel(float travel);

  Ref<Button> leftBtn_;
  Ref<Button> rightBtn_;
  bool layoutComplete_ = false;
};

/// The `scrollSpeed` of `count` items of `size`, `spacing` apart, seen through `view`.
float ScrollStep(int count, float size, float spacing, float view);

}  // namespace lunora::inline foundation
