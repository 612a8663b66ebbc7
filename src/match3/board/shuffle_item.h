#pragma once

#include "engine/render/sprite_renderer.h"

namespace lunora::match3 {

/// The picture of a piece that whirls to the middle in a reshuffle, and out again to a new cell.
class ShuffleItem : public Component {
 public:
  Ref<SpriteRenderer> sprite;
  /// The seconds that a flight takes.
  float time = 0.6f;

  /// Sets off for the world point `destination`.
  void Init(SpritePtr picture, Vec2 destination);

 private:
  void Update() override;

  bool startEffect_ = false;
  float distance_ = 0;
  Vec2 destination_{0};
};

}  // namespace lunora::match3
