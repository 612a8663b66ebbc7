#pragma once

#include <functional>
#include <memory>

#include "engine/core/signal.h"
#include "engine/math/ease.h"
#include "engine/scene/game_object.h"

namespace lunora::inline engine {

struct TweenRun;

/// A running tween, for setting it up and for cancelling it. Dropping this does not end it.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenRun> run) : run_(std::move(run)) {}

  Tween With(Ease ease) const;
  /// Begins `seconds` later, from the value that the object has then.
  Tween Delay(float seconds) const;
  /// Calls `action` at the end. A cancelled tween does not.
  Tween Then(Action action) const;
  /// Plays `times` times in all.
  Tween Repeat(int times = kForever) const;
  /// Plays there and back, `times` times.
  Tween PingPong(int times = kForever) const;
  /// Follows real time, whatever `Time::Scale` is.
  Tween Unscaled() const;

  void Cancel() const;
  bool IsRunning() const;

 private:
  std::weak_ptr<TweenRun> run_;
};

/// Tweens and delayed calls. Each runs whether or not its object is active, and ends unfinished
/// when that is destroyed; so its callbacks may capture the object and its components.
namespace Tweens {

/// Calls `apply` every frame with a number on its way from `from` to `to`.
Tween Value(GameObject& owner, float from, float to, float seconds,
            std::function<void(float)> apply);

/// Tweens `position`.
Tween Move(GameObject& object, Vec2 to, float seconds);
Tween MoveInWorld(GameObject& object, Vec2 to, float seconds);
Tween Scale(GameObject& object, Vec2 to, float seconds);
Tween Scale(GameObject& object, float to, float seconds);
Tween Rotate(GameObject& object, float toDegrees, float seconds);
/// Tweens `opacity`.
Tween Fade(GameObject& object, float to, float seconds);

Tween After(GameObject& owner, float seconds, Action action);
/// A delayed call that belongs to the scene and outlives its caller: capture `Ref`s.
Tween After(float seconds, Action action);

void Cancel(const GameObject& object);
void CancelAll();
bool IsTweening(const GameObject& object);

}  // namespace Tweens
}  // namespace lunora::inline engine
