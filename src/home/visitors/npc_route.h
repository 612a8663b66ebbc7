#pragma once

#include <memory>
#include <vector>

#include "home/visitors/npc.h"

namespace lunora::home {

/// Sends a visitor from one end of the garden path to the other every so often, while it is
/// enabled.
class NPCRoute : public Component {
 public:
  std::shared_ptr<const NavMesh> mesh;
  Vec2 startPoint{0};
  Vec2 endPoint{0};
  std::vector<ActionPoint> actionPoints;
  /// Seconds.
  int spawnDelay = 1;

 private:
  void OnEnable() override { StartRoutine(Travel()); }
  void OnDisable() override { StopAllRoutines(); }
  Routine Travel();
  void Spawn() const;
};

}  // namespace lunora::home
