#pragma once

#include "engine/scene/component.h"
#include "engine/scene/find.h"

namespace lunora::inline foundation {

/// Base of a manager `T` that a scene holds one of. A subclass that overrides `Awake` calls this
/// one first, and does no more if its object `IsDestroyed` then: it was a duplicate.
template <class T>
class Singleton : public Component {
 public:
  /// The first instance outlives its scene, and a later one destroys its own object. Without it the
  /// newest instance takes over.
  bool IsPersistence = false;

  /// Empty until a scene has made one.
  static Ref<T> Instance() { return Service<Registry>().instance; }
  static void SetInstance(Ref<T> instance) { Service<Registry>().instance = std::move(instance); }

 protected:
  void Awake() override {
    if (IsPersistence && Instance()) {
      if (Instance().Get() != this) Object().Destroy();
      return;
    }
    SetInstance(static_cast<T*>(this));
    if (IsPersistence) Object().KeepAcrossScenes();
  }

 private:
  struct Registry {
    Ref<T> instance;
  };
};

/// Base of a manager `T` that is made on first use and outlives every scene. A later duplicate
/// removes its own component and leaves its object.
template <class T>
class PersistentSingleton : public Component {
 public:
  static Ref<T> Instance() {
    Ref<T>& instance = Service<Registry>().instance;
    if (!instance) instance = Find::First<T>();
    if (!instance) instance = Scenes::PersistentRoot().AddChild("Manager").template Add<T>();
    return instance;
  }

 protected:
  void Awake() override {
    Ref<T>& instance = Service<Registry>().instance;
    if (instance && instance.Get() != this) return DestroyComponent();
    instance = static_cast<T*>(this);
    Object().KeepAcrossScenes();
  }

 private:
  struct Registry {
    Ref<T> instance;
  };
};

/// Gives the manager `T` an object of its own in `scene`, and has it outlive that scene.
template <class T>
T& AddPersistent(GameObject& scene, std::string name) {
  T& manager = scene.AddChild(std::move(name)).template Add<T>();
  manager.IsPersistence = true;
  return manager;
}

}  // namespace lunora::inline foundation
