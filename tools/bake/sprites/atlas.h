#pragma once

#include <span>
#include <string>
#include <vector>

#include "bake/sources.h"
#include "bake/sprites/outline.h"
#include "bake/sprites/svg.h"

namespace lunora::bake {

class Cache;

/// One baked texture and the sprites on it.
struct Atlas {
  struct Sprite {
    /// The resource path or, in a bundle, the bare name.
    std::string path;
    SpriteSettings settings;
    Point corner;
    std::vector<Polygon> outline;
  };

  /// Such as "UI.0".
  std::string name;
  /// The label of its bundle; empty if it ships with the game.
  std::string bundle;
  Point size;
  std::vector<Sprite> sprites;
  std::string png;
};

/// Packs and draws `sources`: those of one bundle, or of one first folder, share their atlases.
std::vector<Atlas> BakeAtlases(std::span<const SpriteSource> sources, const Cache& cache);

}  // namespace lunora::bake
