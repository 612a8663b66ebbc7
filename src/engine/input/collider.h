#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lunora::inline engine {

/// A shape in the world by which its object can be picked.
class Collider : public Component {
 public:
  static constexpr unsigned kAllLayers = ~0u;

  /// In the object's own coordinates. A point inside any of them is a hit.
  std::vector<Polygon> shapes;
  /// One bit, for `At` to choose by.
  unsigned layer = 1;

  void SetBox(const Rect& box);
  /// Takes the sprite's outline, or its bounds when it has none.
  void Fit(const Sprite& sprite);
  bool Contains(Vec2 world) const;

  /// The enabled colliders of `layers` under the point `world`.
  static std::vector<Collider*> At(Vec2 world, unsigned layers = kAllLayers);
};

}  // namespace lunora::inline engine
