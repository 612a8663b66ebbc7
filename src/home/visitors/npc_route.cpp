/*
 * Waits, spawns a random visitor at the start point, and repeats; the visitor returns to the pool
 * on reaching the end.
 */
#include "home/visitors/npc_route.h"

#include "engine/scene/pool.h"
#include "home/visitors/npc_manager.h"

namespace lunora::home {

Routine NPCRoute::Travel() {
  while (true) {
    // Waiting comes first, so enabling a route sends nobody at once.
    co_await Seconds(std::max(spawnDelay, 1));
    Spawn();
  }
}

void NPCRoute::Spawn() const {
  const Ref<NPCManager> manager = NPCManager::Instance();
  NPC& npc = *Pool::Spawn<NPC>(manager->GenerateNPC(), manager->Object());
  npc.Object().SetWorldPosition(startPoint);
  npc.agent->mesh = mesh;
  npc.Init({endPoint}, actionPoints, [&npc] { Pool::Despawn(npc.Object()); });
}

}  // namespace lunora::home
