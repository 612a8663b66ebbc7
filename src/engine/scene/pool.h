#pragma once

#include <string_view>

#include "engine/scene/templates.h"

/// Reuses the objects of a template within a scene. A reused object gets its template's place,
/// scale, rotation and opacity back and is activated; the rest is for its `OnEnable` to reset.
namespace lunora::inline engine::Pool {

/// Like `Instantiate`, but takes a despawned object when there is one.
GameObject* Spawn(std::string_view path, GameObject& parent, const Builder& prepare = {});

template <class T>
T* Spawn(std::string_view path, GameObject& parent, const Builder& prepare = {}) {
  GameObject* spawned = Spawn(path, parent, prepare);
  return spawned ? spawned->Get<T>() : nullptr;
}

/// Deactivates `object`, cancels its tweens and takes it from its parent to be used again. One that
/// did not come from `Spawn` is destroyed.
void Despawn(GameObject& object);

/// The same after `seconds`, unless it has been despawned by then.
void Despawn(GameObject& object, float seconds);

void DespawnChildren(GameObject& parent);

}  // namespace lunora::inline engine::Pool
