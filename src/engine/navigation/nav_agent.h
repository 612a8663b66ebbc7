#pragma once

#include <deque>
#include <memory>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace lunora::inline engine {

/// Walks its object to a destination at a steady speed. It neither brakes nor turns the object.
class NavAgent : public Component {
 public:
  /// World units a second.
  float speed = 1;
  /// The ground to walk on.
  std::shared_ptr<const NavMesh> mesh;

  /// Sets off for `destination`. Stands still when no way leads there.
  void SetDestination(Vec2 destination);
  float RemainingDistance() const;
  Vec2 Velocity() const;

 private:
  void Update() override;

  std::deque<Vec2> corners_;
};

}  // namespace lunora::inline engine
