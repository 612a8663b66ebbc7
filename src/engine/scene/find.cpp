/*
 * Each lookup hands a visitor to one shared walk over two roots. A visitor that returns false ends
 * the whole search, which is how the single-result lookups stop at their first match.
 */
#include "engine/scene/find.h"

namespace lunora::inline engine::Find {
namespace {

template <class Visit>
void WalkAll(Include include, Visit visit) {
  // Walk gives false only when the visitor stopped it, so a match in the scene skips the second
  // root.
  if (Scenes::Root().Walk(include, visit)) Scenes::PersistentRoot().Walk(include, visit);
}

GameObject* FirstWith(std::string GameObject::*field, std::string_view value, Include include) {
  GameObject* found = nullptr;
  WalkAll(include, [&](GameObject& object) {
    // A root has no parent and is passed over, or a search for the scene's own name would return
    // its root.
    if (object.Parent() && object.*field == value) found = &object;
    return !found;
  });
  return found;
}

}  // namespace

GameObject* Named(std::string_view name, Include include) {
  return FirstWith(&GameObject::name, name, include);
}

GameObject* Tagged(std::string_view tag, Include include) {
  return FirstWith(&GameObject::tag, tag, include);
}

std::vector<GameObject*> AllTagged(std::string_view tag, Include include) {
  std::vector<GameObject*> all;
  WalkAll(include, [&](GameObject& object) {
    if (object.tag == tag) all.push_back(&object);
    return true;
  });
  return all;
}

}  // namespace lunora::inline engine::Find
