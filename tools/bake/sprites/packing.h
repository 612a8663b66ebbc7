#pragma once

#include <span>
#include <vector>

#include "bake/sprites/image.h"

namespace lunora::bake {

/// The pixels kept free on each side of a sprite.
inline constexpr int kPadding = 2;

/// Where some sprites lie on one texture.
struct Page {
  struct Place {
    /// The sprite's index among those that were packed.
    std::size_t sprite = 0;
    Point corner;
  };

  Point size;
  std::vector<Place> places;
};

/// Lays sprites of the given sizes on few and small pages. A large sprite gets a page to itself.
std::vector<Page> PackSprites(std::span<const Point> sizes);

}  // namespace lunora::bake
