/*
 * Makes tweens and hands them to the shared Tweener, which owns their state. A Tween holds only a
 * weak pointer to that state, so each setting is written straight into the live run, and does
 * nothing once the run is gone. The functions in Tweens differ in the callbacks they fill in:
 * those that move a property take their starting value in `begin`, while Value is given it and
 * After has nothing to apply.
 */
#include "engine/motion/tween.h"

#include "engine/core/service.h"
#include "engine/motion/tweener.h"
#include "engine/scene/scenes.h"

namespace lunora::inline engine {
namespace {

template <class T>
void Set(const std::weak_ptr<TweenRun>& handle, T TweenRun::*field, T value) {
  // The lock keeps the run alive during the write.
  if (const auto run = handle.lock()) (*run).*field = std::move(value);
}

/// Tweens a value that `get` reads and `set` writes, from what it is when the tween begins.
template <class T, class Get, class Write>
Tween Towards(GameObject& object, T to, float seconds, Get get, Write set) {
  // `begin` and `apply` are separate closures that capture by copy, so they share the starting
  // value through this pointer.
  const auto from = std::make_shared<T>();
  return Service<Tweener>().Start({
      .owner = object,
      .seconds = seconds,
      .begin = [=] { *from = get(); },
      .apply = [=](float t) { set(glm::mix(*from, to, t)); },
  });
}

// Captures `field` by reference, so it must live as long as `object`, whose end also ends the
// tween.
template <class T>
Tween Towards(GameObject& object, T& field, T to, float seconds) {
  return Towards(
      object, to, seconds, [&field] { return field; }, [&field](T value) { field = value; });
}

}  // namespace

Tween Tween::With(Ease ease) const {
  Set(run_, &TweenRun::ease, ease);
  return *this;
}

Tween Tween::Delay(float seconds) const {
  Set(run_, &TweenRun::delay, seconds);
  return *this;
}

Tween Tween::Then(Action action) const {
  Set(run_, &TweenRun::then, std::move(action));
  return *this;
}

Tween Tween::Repeat(int times) const {
  // `then` still runs once, after the last leg.
  Set(run_, &TweenRun::legs, times);
  return *this;
}

Tween Tween::PingPong(int times) const {
  Set(run_, &TweenRun::alternate, true);
  // There and back are two legs, so 3 times make 6; kForever is no count and is not doubled.
  return Repeat(times == kForever ? kForever : 2 * times);
}

Tween Tween::Unscaled() const {
  Set(run_, &TweenRun::unscaled, true);
  return *this;
}

void Tween::Cancel() const {
  // Only marks the run; the Tweener drops it in its next Update. This lets a tween be cancelled
  // from inside a callback.
  Set(run_, &TweenRun::ended, true);
}

bool Tween::IsRunning() const {
  const auto run = run_.lock();
  // A destroyed owner counts as ended at once, before the Tweener has noticed it.
  return run && !run->ended && run->owner;
}

namespace Tweens {

Tween Value(GameObject& owner, float from, float to, float seconds,
            std::function<void(float)> apply) {
  return Service<Tweener>().Start({
      .owner = owner,
      .seconds = seconds,
      .apply = [from, to, apply = std::move(apply)](float t) { apply(glm::mix(from, to, t)); },
  });
}

Tween Move(GameObject& object, Vec2 to, float seconds) {
  return Towards(object, object.position, to, seconds);
}

Tween MoveInWorld(GameObject& object, Vec2 to, float seconds) {
  return Towards(
      object, to, seconds, [&object] { return object.WorldPosition(); },
      [&object](Vec2 world) { object.SetWorldPosition(world); });
}

Tween Scale(GameObject& object, Vec2 to, float seconds) {
  return Towards(object, object.scale, to, seconds);
}

Tween Scale(GameObject& object, float to, float seconds) {
  return Scale(object, Vec2(to), seconds);
}

Tween Rotate(GameObject& object, float toDegrees, float seconds) {
  return Towards(object, object.rotation, toDegrees, seconds);
}

Tween Fade(GameObject& object, float to, float seconds) {
  return Towards(object, object.opacity, to, seconds);
}

Tween After(GameObject& owner, float seconds, Action action) {
  // Without `apply`, a run is a plain timer. Repeat lengthens it: 2 seconds repeated 3 times call
  // `action` once, after 6.
  return Service<Tweener>().Start({.owner = owner, .seconds = seconds, .then = std::move(action)});
}

Tween After(float seconds, Action action) {
  // The root object as owner keeps the call from ending with whoever asked for it.
  return After(Scenes::Root(), seconds, std::move(action));
}

void Cancel(const GameObject& object) {
  Service<Tweener>().Cancel(object);
}

void CancelAll() {
  Service<Tweener>().CancelAll();
}

bool IsTweening(const GameObject& object) {
  return Service<Tweener>().IsTweening(object);
}

}  // namespace Tweens
}  // namespace lunora::inline engine
