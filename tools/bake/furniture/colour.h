#pragma once

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>

namespace lunora::bake::furniture {

/// Red, green and blue from 0 to 1.
using Colour = glm::vec3;
using Palette = std::map<std::string, Colour, std::less<>>;

inline constexpr Colour kCream{1.0F, 0.984F, 0.918F};
inline constexpr Colour kPlum{0.231F, 0.09F, 0.251F};

/// Lightens towards cream for an `amount` up to 1, and shades towards plum for one down to -1.
Colour Tone(Colour colour, float amount);

/// The dark shade of `colour` that outlines it.
Colour OutlineOf(Colour colour);

/// The tone of a surface facing `normal`, lit from the upper left.
float Lighting(glm::vec3 normal);

/// Reads `#rrggbb` or a name from `palette`, with an optional tone in percent: `oak-20`, `rose+35`.
/// Throws std::invalid_argument for anything else.
Colour ParseColour(std::string_view word, const Palette& palette);

std::string ToHex(Colour colour);

}  // namespace lunora::bake::furniture
