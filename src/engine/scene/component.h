#pragma once

#include <vector>

#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

namespace lunora::inline engine {

struct Inherited;
class Painter;

/// A look or a behaviour of a `GameObject`. The runtime calls its hooks; an exception that leaves
/// one is logged and ends that call alone. `Object()` is not there yet in the constructor.
class Component : public Tracked {
 public:
  virtual ~Component();

  GameObject& Object() const { return *object_; }

  /// A disabled component gets no updates and draws nothing; its routines go on.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  bool IsActiveAndEnabled() const { return live_; }

  /// Removes this component alone, at the end of the frame.
  void DestroyComponent();

  /// Runs `routine` up to its first wait. It ends when the object is deactivated or destroyed, and
  /// does not begin on an inactive one.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  Component() = default;

  /// The creation hook: runs once, as soon as the object is active.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Runs once, before the first update, after the step that enabled the component has returned.
  virtual void Start() {}
  virtual void OnDisable() {}
  /// Runs if `Awake` did.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Stage;
  friend class SceneWalk;

  // These three take the component off their list, so that only those that override one pay for
  // it. They are private so that an override cannot call them.
  virtual void FixedUpdate() { hasFixedUpdate_ = false; }
  virtual void Update() { hasUpdate_ = false; }
  virtual void LateUpdate() { hasLateUpdate_ = false; }

  /// Changes how the object and all below it are drawn and touched.
  virtual void Adjust(Inherited& /*inherited*/) const {}
  virtual void Draw(Painter& /*painter*/) const {}

  /// Runs the hooks that the object's and the component's own state now call for.
  void Sync();
  void Call(void (Component::*hook)());
  void Retire();
  bool IsDoomed() const { return destroyed_ || object_->IsDestroyed(); }

  GameObject* object_ = nullptr;
  std::vector<RoutineHandle> routines_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool retired_ = false;
  bool hasFixedUpdate_ = true;
  bool hasUpdate_ = true;
  bool hasLateUpdate_ = true;
};

}  // namespace lunora::inline engine
