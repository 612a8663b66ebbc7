/*
 * Asks the mesh for a path and walks its corners one after another, dropping each as it is
 * reached. An empty queue means standing still.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/core/time.h"

namespace lunora::inline engine {

void NavAgent::SetDestination(Vec2 destination) {
  corners_.clear();
  if (!mesh) return;
  for (const Vec2 corner : mesh->FindPath(Object().WorldPosition(), destination)) {
    corners_.push_back(corner);
  }
}

float NavAgent::RemainingDistance() const {
  float distance = 0;
  Vec2 from = Object().WorldPosition();
  // The exchange moves `from` on to this corner and yields the previous one, so each leg is
  // measured.
  for (const Vec2 corner : corners_) distance += glm::distance(std::exchange(from, corner), corner);
  return distance;
}

Vec2 NavAgent::Velocity() const {
  const Vec2 ahead = corners_.empty() ? Vec2(0) : corners_.front() - Object().WorldPosition();
  // Normalizing a zero vector would give NaN.
  return ahead == Vec2(0) ? ahead : glm::normalize(ahead) * speed;
}

void NavAgent::Update() {
  if (corners_.empty()) return;
  const Vec2 next = MoveTowards(Object().WorldPosition(), corners_.front(), speed * Time::Delta());
  // The comparison is exact, so it relies on MoveTowards ending on the target itself.
  if (next == corners_.front()) corners_.pop_front();
  Object().SetWorldPosition(next);
}

}  // namespace lunora::inline engine
