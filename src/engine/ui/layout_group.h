#pragma once

#include "engine/scene/component.h"

namespace lunora::inline engine {

/// Lines its object's active children up, left to right and top to bottom, each at its own size. It
/// does so late in every frame, anchoring them to the upper left corner.
class LayoutGroup : public Component {
 public:
  static constexpr int kOneRow = 0;
  static constexpr int kOneColumn = 1;

  LayoutGroup() = default;
  LayoutGroup(int perRow, Vec2 gap) : columns(perRow), spacing(gap) {}

  /// How many children make a row.
  int columns = kOneRow;
  Vec2 spacing{0};
  Insets padding;
  /// Where the rows sit in the object's rectangle: one of `Anchor`.
  Vec2 align{0.5f};
  /// Sizes the object to its children on that axis.
  bool fitWidth = false;
  bool fitHeight = false;

  /// Lays out now, for a caller that needs the positions in this frame.
  void Arrange();

 private:
  void LateUpdate() override { Arrange(); }
};

}  // namespace lunora::inline engine
