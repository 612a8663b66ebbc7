/*
 * Typed searches rely on the component lookups of GameObject and ask the scene's root before the
 * persistent one, so a scene object wins when both have a match.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scenes.h"

/// Searches of the current scene and then the persistent objects, parents before children.
namespace lunora::inline engine::Find {

GameObject* Named(std::string_view name, Include include = Include::Active);
GameObject* Tagged(std::string_view tag, Include include = Include::Active);
std::vector<GameObject*> AllTagged(std::string_view tag, Include include = Include::Active);

template <class T>
T* First(Include include = Include::Active) {
  T* found = Scenes::Root().GetInChildren<T>(include);
  return found ? found : Scenes::PersistentRoot().GetInChildren<T>(include);
}

template <class T>
std::vector<T*> All(Include include = Include::Active) {
  // Each object gives at most its first T, so an object with two of them adds one entry.
  std::vector<T*> all = Scenes::Root().GetAllInChildren<T>(include);
  for (T* found : Scenes::PersistentRoot().GetAllInChildren<T>(include)) all.push_back(found);
  return all;
}

}  // namespace lunora::inline engine::Find
