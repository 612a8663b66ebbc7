#pragma once

#include "engine/scene/component.h"
#include "match3/rules/grid.h"

namespace lunora::match3 {

class Item;

/// Turns the pointer into the board's two gestures: a drag swaps a piece with its neighbour, and a
/// short tap fires a special. It also takes the back key and the debug keys.
class BoardInput : public Component {
 private:
  void Update() override;
  void Press();
  void Drag();
  void Release();
  void SwitchDirection(GridPos switchDirection);
  void ResetDrag() { dragThis_ = nullptr; }

  /// The piece under the finger, until its gesture is decided.
  Ref<Item> dragThis_;
  /// Where in the world, and when, the finger came down.
  Vec2 mousePos_{0};
  double pressedAt_ = 0;
};

}  // namespace lunora::match3
