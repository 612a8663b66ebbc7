/*
 * Keeps despawned objects on shelves by template path, parked below an inactive holder in the
 * scene. Spawn takes one from its shelf or instantiates a new one, and Despawn puts it back. The
 * Pooled component ties the two together: it knows the path, the initial look, and whether and for
 * which use the object is out.
 */
#include "engine/scene/pool.h"

#include <map>

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace lunora::inline engine::Pool {
namespace {

/// Marks a pooled object, and remembers how its template left it.
struct Pooled : Component {
  Pooled(std::string_view from, const GameObject& object)
      : path(from),
        place(object),
        scale(object.scale),
        rotation(object.rotation),
        opacity(object.opacity) {}

  void Restore() const {
    GameObject& object = Object();
    object.SetPlace(place);
    object.scale = scale;
    object.rotation = rotation;
    object.opacity = opacity;
  }

  std::string path;
  Place place;
  Vec2 scale;
  float rotation;
  float opacity;
  bool spawned = true;
  /// Counts its uses, so that a despawn that was meant for an earlier one misses.
  unsigned use = 0;
};

struct Shelves {
  /// The parent of the despawned objects, which go with the scene.
  Ref<GameObject> holder;
  std::map<std::string, std::vector<Ref<Pooled>>, std::less<>> free;
};

GameObject& Holder() {
  Ref<GameObject>& holder = Service<Shelves>().holder;
  // The holder is freed with its scene, which empties the Ref, and the next despawn makes a new
  // one.
  if (!holder) {
    holder = Scenes::Root().AddChild("Pool");
    holder->SetActive(false);
  }
  return *holder;
}

Pooled* TakeFree(std::string_view path) {
  auto& shelves = Service<Shelves>().free;
  const auto shelf = shelves.find(path);
  while (shelf != shelves.end() && !shelf->second.empty()) {
    Pooled* pooled = shelf->second.back().Get();
    shelf->second.pop_back();
    // Entries whose object has gone or is marked destroyed are dropped on the way.
    if (pooled && !pooled->Object().IsDestroyed()) return pooled;
  }
  return nullptr;
}

}  // namespace

GameObject* Spawn(std::string_view path, GameObject& parent, const Builder& prepare) {
  Pooled* pooled = TakeFree(path);
  if (!pooled) {
    return Instantiate(path, parent, [&](GameObject& object) {
      // Added before prepare runs, so that what prepare changes is not remembered as the
      // template's state.
      object.Add<Pooled>(path, object);
      if (prepare) prepare(object);
    });
  }
  pooled->spawned = true;
  ++pooled->use;
  GameObject& object = pooled->Object();
  // The object is still switched off itself, so it stays inactive under its new parent until the
  // restored values and prepare's changes are in place.
  object.SetParent(parent);
  pooled->Restore();
  if (prepare) prepare(object);
  object.SetActive(true);
  return &object;
}

void Despawn(GameObject& object) {
  Pooled* pooled = object.Get<Pooled>();
  if (!pooled) return object.Destroy();
  // A second despawn stops here. Otherwise the object would lie on its shelf twice and could be
  // handed out to two users.
  if (!std::exchange(pooled->spawned, false)) return;
  object.SetActive(false);
  Tweens::Cancel(object);
  object.SetParent(Holder());
  Service<Shelves>().free[pooled->path].emplace_back(pooled);
}

void Despawn(GameObject& object, float seconds) {
  const Ref pooled = object.Get<Pooled>();
  if (!pooled) return object.Destroy(seconds);
  Tweens::After(seconds, [pooled, use = pooled->use] {
    // If a timer set in use 0 fires after the object was despawned and spawned again, use is 1 and
    // nothing happens.
    if (pooled && pooled->use == use) Despawn(pooled->Object());
  });
}

void DespawnChildren(GameObject& parent) {
  // Despawn takes the child out of the parent's list, so the loop needs the copy that Children
  // returns.
  for (GameObject* child : parent.Children()) Despawn(*child);
}

}  // namespace lunora::inline engine::Pool
