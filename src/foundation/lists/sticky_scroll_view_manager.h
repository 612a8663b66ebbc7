#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace lunora::inline foundation {

/// A layer over a list's viewport that keeps one row in sight: while the row is scrolled out, a
/// copy of its look stands at the edge that it left by.
class StickyScrollViewManager : public Component {
 public:
  /// How far the layer is inset from its parent.
  float offsetX = 0;
  float offsetY = 0;

  /// Follows `row`, in place of the one before.
  void AddItem(GameObject& row);

  /// Follows no row, and shows a copy of `row` at that edge for good.
  GameObject& FixedPotionBottom(const GameObject& row);
  void FixedPotionTop(const GameObject& row);

  /// Follows no row, and shows no copy.
  void Clear();

 private:
  void Start() override;
  void OnDisable() override;
  void LateUpdate() override;
  GameObject& Pin(const GameObject& row, Vec2 edge, bool shown);

  Ref<GameObject> items_;
  Ref<GameObject> topItem_;
  Ref<GameObject> bottomItem_;
  Tween startTracking_;
};

}  // namespace lunora::inline foundation
