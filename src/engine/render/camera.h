#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace lunora::inline engine {

/// The orthographic view of the world, centred on its object.
class Camera : public Component {
 public:
  static constexpr float kDefaultSize = 5;
  static Color DefaultBackground() { return Rgb(0x3b1740); }

  /// Half the height of the view, in world units.
  float size = kDefaultSize;
  Color background = DefaultBackground();

  /// The camera that was enabled last.
  static Ref<Camera> Main();
  /// The main camera's `ToScreen`, or a default camera's when there is none.
  static Affine MainToScreen();

  Affine ToScreen() const;
  Vec2 WorldToScreen(Vec2 world) const { return ToScreen() * world; }
  Vec2 ScreenToWorld(Vec2 pixel) const { return ToScreen().Inverse() * pixel; }
  /// The part of the world that shows.
  Rect View() const;

 protected:
  void OnEnable() override;
};

}  // namespace lunora::inline engine
