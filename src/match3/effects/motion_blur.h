#pragma once

#include "engine/render/sprite_renderer.h"

namespace lunora::match3 {

/// The picture of a piece in a hurry, stretched along its way.
class MotionBlur : public Component {
 public:
  Ref<SpriteRenderer> verticle;
  Ref<SpriteRenderer> horrizontal;

  void Init(SpritePtr sprite, bool isVertical) {
    (isVertical ? verticle : horrizontal)->sprite = std::move(sprite);
    verticle->Object().SetActive(isVertical);
    horrizontal->Object().SetActive(!isVertical);
  }
};

}  // namespace lunora::match3
