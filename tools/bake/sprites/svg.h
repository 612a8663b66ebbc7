#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "bake/sprites/image.h"

namespace lunora::bake {

/// What the root element of an SVG says about its sprite. See docs/assets.md.
struct SpriteSettings {
  Point size;
  double ppu = 100;
  std::array<double, 2> pivot = {0.5, 0.5};
  std::optional<std::array<int, 4>> slice;
  bool outline = false;
};

/// Reads no further than the root element. Throws if that is faulty.
SpriteSettings ReadSpriteSettings(std::string_view svg);

/// Draws `svg` to fill an image of `size`. Throws if it is faulty.
Image RenderSvg(std::string_view svg, Point size);

}  // namespace lunora::bake
