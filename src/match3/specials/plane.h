#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace lunora::match3 {

/// A plane in the air. It shakes where it was launched, flies a curve to its target, and goes back
/// to its pool.
class Plane : public Component {
 public:
  static constexpr float kTakeOffSeconds = 0.5f;

  Ref<SpriteRenderer> spriteRenderer;
  /// The special that hangs under it, if any.
  Ref<SpriteRenderer> cargo;
  /// Has the clips "shake", "fly" and "hit".
  Ref<Animator> animator;
  std::vector<Ref<ParticleSystem>> trails;
  /// World units a second.
  float speed = 1;
  /// How far the curve bends, in degrees for each unit of distance.
  float bezierDistance = 3;

  /// Sets off for `destination`, a position in its parent, and calls `arrived` there.
  void Init(Vec2 destination, Action arrived);

 private:
  Routine IEFly(Vec2 destination, Action arrived);
};

void BuildPlane(GameObject& object);

}  // namespace lunora::match3
