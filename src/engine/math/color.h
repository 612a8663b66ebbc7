#pragma once

#include <glm/glm.hpp>

namespace lunora::inline engine {

/// Red, green, blue and opacity, each from 0 to 1.
using Color = glm::vec4;

/// The colour written 0xRRGGBB.
inline Color Rgb(unsigned hex, float alpha = 1) {
  const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 0xff) / 255; };
  return {channel(16), channel(8), channel(0), alpha};
}

inline Color WithAlpha(Color color, float alpha) {
  return {color.r, color.g, color.b, alpha};
}

inline const Color kWhite{1, 1, 1, 1};

}  // namespace lunora::inline engine
