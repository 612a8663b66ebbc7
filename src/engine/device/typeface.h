#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace lunora::inline engine {

/// The picture of one character.
struct GlyphBitmap {
  glm::ivec2 size{0};
  /// Its upper left corner, in pixels rightwards and upwards from the pen on the baseline.
  glm::ivec2 offset{0};
  /// A byte a pixel, top row first.
  std::vector<std::uint8_t> coverage;
};

/// The game's font, with a fallback for the characters that it lacks.
class Typeface {
 public:
  virtual ~Typeface() = default;

  /// How far the pen moves for `character`, as a fraction of the font size.
  virtual float Advance(char32_t character) = 0;
  /// Draws `character` at `pixelSize`; with an `outline`, that many pixels fatter all round.
  virtual GlyphBitmap Render(char32_t character, int pixelSize, int outline) = 0;
};

}  // namespace lunora::inline engine
