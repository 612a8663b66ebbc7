/*
 * Finds what lies under a point by taking the point into each object's own coordinates, so the
 * shapes stay as they are when the object moves.
 */
#include "engine/input/collider.h"

#include <algorithm>

#include "engine/scene/find.h"

namespace lunora::inline engine {
namespace {

/// A point is inside when a ray from it crosses the edge an odd number of times.
bool Encloses(const Polygon& polygon, Vec2 point) {
  bool inside = false;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[(i + 1) % polygon.size()];
    // An end level with the point counts as below it, so a corner shared by two edges is not
    // counted twice. Level edges are skipped too, which keeps the divisor below from being 0.
    if ((a.y > point.y) == (b.y > point.y)) continue;
    if (point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
  }
  return inside;
}

}  // namespace

void Collider::SetBox(const Rect& box) {
  shapes = {{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}};
}

void Collider::Fit(const Sprite& sprite) {
  shapes = sprite.outline;
  if (shapes.empty()) SetBox(sprite.Bounds());
}

bool Collider::Contains(Vec2 world) const {
  const Affine toWorld = Object().LocalToWorld();
  // `Inverse` would send every point to the origin here, and a shape around the origin would be
  // hit from everywhere.
  if (toWorld.Determinant() == 0) return false;
  const Vec2 local = toWorld.Inverse() * world;
  return std::ranges::any_of(shapes, [&](const Polygon& shape) { return Encloses(shape, local); });
}

std::vector<Collider*> Collider::At(Vec2 world, unsigned layers) {
  std::vector<Collider*> hits = Find::All<Collider>();
  std::erase_if(hits, [&](const Collider* collider) {
    return !collider->IsEnabled() || !(collider->layer & layers) || !collider->Contains(world);
  });
  return hits;
}

}  // namespace lunora::inline engine
