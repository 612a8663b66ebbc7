#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace lunora::inline engine {

/// Owns every object, and takes the components through their lives: the inside of `Scenes`, driven
/// by `Engine`.
class Stage {
 public:
  GameObject& SceneRoot() { return *sceneRoot_; }
  GameObject& PersistentRoot() { return persistentRoot_; }
  GameObject& SystemRoot() { return systemRoot_; }
  const std::string& SceneName() const { return sceneRoot_->name; }

  void RegisterScene(std::string name, Builder build);
  void RequestScene(std::string name) { requestedScene_ = std::move(name); }

  void QueueStart(Component& component) { starting_.emplace_back(component); }
  void QueueDestruction(GameObject& object) { doomedObjects_.emplace_back(object); }
  void QueueDestruction(Component& component) { doomedComponents_.emplace_back(component); }

  void StartQueued();
  void FixedUpdate();
  void Update();
  void LateUpdate();
  /// All three steps for the system's objects alone.
  void UpdateSystem();
  /// Removes what was destroyed, and loads the scene that was asked for.
  void EndFrame();

  void NotifyPause(bool paused);
  void NotifyQuit();
  /// Destroys every object while the services that their hooks use still stand.
  void Clear();

 private:
  using List = std::vector<Ref<Component>>;

  static void RunHook(List& list, void (Component::*hook)(), bool Component::*overridden);
  static List ComponentsBelow(const GameObject& root, Include include);
  static void Retire(GameObject& object);
  List AwakeComponents();
  void RemoveDestroyed();
  void LoadScene(const std::string& name);

  std::map<std::string, Builder> scenes_;
  std::optional<std::string> requestedScene_;
  GameObject systemRoot_{"System"};
  GameObject persistentRoot_{"Persistent"};
  std::unique_ptr<GameObject> sceneRoot_ = std::make_unique<GameObject>("");

  List starting_;
  List fixedUpdating_;
  List updating_;
  List lateUpdating_;
  std::vector<Ref<GameObject>> doomedObjects_;
  List doomedComponents_;
};

}  // namespace lunora::inline engine
