#pragma once

#include "engine/core/signal.h"
#include "foundation/frame/singleton.h"
#include "match3/effects/effect.h"

namespace lunora::match3 {

/// Shows the level's visual effects. They are pooled: each template is built on first use, and its
/// objects are used again once they have been returned.
class EffectManager : public Singleton<EffectManager> {
 public:
  /// Shows `effect` at `position` in the world, below `parent` or else the manager. With `destroy`
  /// it is returned after `delay` seconds. Null when the effect has no template.
  GameObject* EnableEffect(Effect effect, Vec2 position, bool destroy = false, float delay = 0,
                           GameObject* parent = nullptr);

  /// Returns `effect`, which may be null, after `delay` seconds.
  void DisableEffect(GameObject* effect, float delay = 0);

  /// The giant rocket of a rocket swapped with a bomb.
  GameObject* EnableRollerExpand(bool isVertical, Vec2 position, bool destroy, float delay,
                                 GameObject* parent = nullptr);

  /// Sends a rainbow's laser from `start` to `end`, and calls `callback` when it gets there.
  void EnableRainbowEffect(Vec2 start, Vec2 end, Action callback);

 private:
  void FireLaser(Vec2 start, Vec2 end, Action callback);
};

}  // namespace lunora::match3
