#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace lunora::inline engine {

struct GlyphBitmap;

/// The characters that have been drawn so far, packed in rows onto shared textures.
class GlyphCache {
 public:
  struct Glyph {
    /// Null for a character without ink.
    const Texture* texture = nullptr;
    Rect uv;
    /// Where it lies from the pen, in font sizes.
    Rect quad;
  };

  /// `character` sharp enough for `pixelSize`, fatter by the fraction `outline` of that.
  const Glyph& Get(char32_t character, float pixelSize, float outline);

  /// Starts afresh if resizing the window has piled up too many sizes. Call it between frames.
  void Trim();

 private:
  Glyph Pack(const GlyphBitmap& bitmap, int pixelSize);

  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::vector<std::shared_ptr<Texture>> pages_;
  glm::ivec2 cursor_{0};
  int rowHeight_ = 0;
};

}  // namespace lunora::inline engine
