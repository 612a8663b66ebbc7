/*
 * Drives the hooks of components and carries out what was only requested during a frame. Enabled
 * components wait in a queue, and starting them puts them on the three update lists. Destroyed
 * objects and a requested scene wait for EndFrame, so that no object is freed in the middle of an
 * update pass. The lists hold Refs, which read as empty once their component is gone.
 */
#include "engine/scene/stage.h"

#include "engine/core/guard.h"
#include "engine/core/log.h"

namespace lunora::inline engine {

void Stage::RegisterScene(std::string name, Builder build) {
  scenes_[std::move(name)] = std::move(build);
}

void Stage::StartQueued() {
  // A start may enable further components, which then start in this same pass.
  for (std::size_t i = 0; i < starting_.size(); ++i) {
    Component* component = starting_[i].Get();
    if (!component || !component->live_ || component->started_ || component->IsDoomed()) continue;
    // Set before the hook runs, so that a second entry for the same component is skipped.
    component->started_ = true;
    for (List* list : {&fixedUpdating_, &updating_, &lateUpdating_}) list->emplace_back(component);
    component->Call(&Component::Start);
  }
  starting_.clear();
}

void Stage::FixedUpdate() {
  RunHook(fixedUpdating_, &Component::FixedUpdate, &Component::hasFixedUpdate_);
}

void Stage::Update() {
  RunHook(updating_, &Component::Update, &Component::hasUpdate_);
}

void Stage::LateUpdate() {
  RunHook(lateUpdating_, &Component::LateUpdate, &Component::hasLateUpdate_);
}

void Stage::UpdateSystem() {
  List gameStarts;
  // StartQueued empties the whole queue, so the game's own entries are set aside and put back for
  // a later pass.
  std::erase_if(starting_, [&](const Ref<Component>& component) {
    const bool ofGame = component && !component->Object().IsWithin(systemRoot_);
    if (ofGame) gameStarts.push_back(component);
    return ofGame;
  });
  StartQueued();
  starting_ = std::move(gameStarts);

  List system = ComponentsBelow(systemRoot_, Include::Active);
  RunHook(system, &Component::Update, &Component::hasUpdate_);
}

void Stage::RunHook(List& list, void (Component::*hook)(), bool Component::*overridden) {
  bool stale = false;
  // Nothing may append to the list during this loop. StartQueued does so, and must not be run from
  // inside a hook.
  for (const Ref<Component>& entry : list) {
    Component* component = entry.Get();
    // An earlier hook in the same pass may have disabled this component.
    if (component && component->live_) component->Call(hook);
    stale = stale || !component || !(component->*overridden);
  }
  if (!stale) return;
  std::erase_if(list, [&](const auto& entry) { return !entry || !(entry.Get()->*overridden); });
}

void Stage::EndFrame() {
  RemoveDestroyed();
  // The request is cleared before the load, so one that the new scene's builder makes is kept for
  // the next frame's end.
  if (const auto name = std::exchange(requestedScene_, std::nullopt)) {
    LoadScene(*name);
    // Clears what the hooks of the old scene or the new builder destroyed during the load.
    RemoveDestroyed();
  }
}

void Stage::RemoveDestroyed() {
  // The hooks of what goes may destroy more.
  while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
    // The queue is taken out whole, so hooks that destroy more fill a fresh one, which the outer
    // loop then handles.
    for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
      if (!component) continue;
      component->Retire();
      std::erase_if(component->Object().components_,
                    [gone = component.Get()](const auto& owned) { return owned.get() == gone; });
    }
    for (const Ref<GameObject>& object : std::exchange(doomedObjects_, {})) {
      // An object can be queued twice, by Destroy and again by SetParent. The first removal frees
      // it, and the second finds an empty Ref.
      if (!object || !object->IsDestroyed()) continue;
      Retire(*object);
      // The owning pointer returned here is dropped, which frees the object with all below it.
      object->Detach();
    }
  }
}

void Stage::Retire(GameObject& object) {
  // All are disabled before any is destroyed, and all hear of it before any is freed.
  object.SetActive(false);
  List components;
  // Goes through the children directly, since Walk would skip objects that are marked destroyed,
  // and those are just the ones to retire.
  const auto collect = [&components](const auto& self, const GameObject& from) -> void {
    for (const auto& component : from.components_) components.emplace_back(*component);
    for (const auto& child : from.children_) self(self, *child);
  };
  collect(collect, object);
  for (const Ref<Component>& component : components) component->Retire();
}

void Stage::LoadScene(const std::string& name) {
  const auto scene = scenes_.find(name);
  // An unknown name leaves the current scene as it is.
  if (scene == scenes_.end()) return Log::Error("There is no scene \"{}\"", name);

  Retire(*sceneRoot_);
  sceneRoot_ = std::make_unique<GameObject>(name);
  // The root sleeps while the builder fills it, and the hooks run together when it is activated
  // below.
  sceneRoot_->SetActive(false);
  Guard(name, [&] { scene->second(*sceneRoot_); });
  sceneRoot_->SetActive(true);
}

Stage::List Stage::ComponentsBelow(const GameObject& root, Include include) {
  List components;
  root.Walk(include, [&](const GameObject& object) {
    for (const auto& component : object.components_) components.emplace_back(*component);
    return true;
  });
  return components;
}

Stage::List Stage::AwakeComponents() {
  // The scene comes first, so that what it hands to the managers is in what they then save.
  List components = ComponentsBelow(*sceneRoot_, Include::Active);
  for (const GameObject* root : {&persistentRoot_, &systemRoot_}) {
    const List more = ComponentsBelow(*root, Include::Active);
    components.insert(components.end(), more.begin(), more.end());
  }
  return components;
}

void Stage::NotifyPause(bool paused) {
  // The components are gathered beforehand, so a hook may change the tree without upsetting this
  // loop.
  for (const Ref<Component>& component : AwakeComponents()) {
    Guard("OnApplicationPause", [&] { component->OnApplicationPause(paused); });
  }
}

void Stage::NotifyQuit() {
  for (const Ref<Component>& component : AwakeComponents()) {
    component->Call(&Component::OnApplicationQuit);
  }
}

void Stage::Clear() {
  for (GameObject* root : {sceneRoot_.get(), &persistentRoot_, &systemRoot_}) {
    Retire(*root);
    // The list is already empty while the children are being destroyed. The roots themselves
    // remain.
    std::exchange(root->children_, {});
    root->components_.clear();
  }
}

}  // namespace lunora::inline engine
