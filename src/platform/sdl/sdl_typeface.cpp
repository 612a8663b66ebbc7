/*
 * Measures and draws single characters with the shipped fonts. Both tasks first ask FontFor, which
 * picks a font and changes its size, so a font's size holds only until the next request. Advances
 * are measured once and kept as fractions of the font size; pictures are drawn anew on each call
 * and cut down to their ink.
 */
#include "platform/sdl/sdl_typeface.h"

#include <SDL_ttf.h>

#include <unordered_map>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "platform/sdl/sdl_handle.h"

namespace lunora::platform {
namespace {

/// Advances come in whole pixels, so they are measured large.
constexpr int kMeasuringSize = 1000;

/// The inked part of `surface`, on which the pen stands at `pen`.
GlyphBitmap Trim(const SDL_Surface& surface, glm::ivec2 pen) {
  const auto alpha = [&](int x, int y) {
    // Rows are found by the pitch, since SDL may pad them beyond their pixels.
    const auto* row = static_cast<const Uint8*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    return static_cast<Uint8>(reinterpret_cast<const Uint32*>(row)[x] >> surface.format->Ashift);
  };
  // These start inside out, so without ink they stay so: the size is clamped to 0 and the copying
  // loops do not run.
  glm::ivec2 low{surface.w, surface.h};
  glm::ivec2 high{0};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (alpha(x, y) == 0) continue;
      low = glm::min(low, {x, y});
      high = glm::max(high, {x + 1, y + 1});
    }
  }
  // The second pair leads from the pen to the upper left of the ink, with y upwards: pen (2, 30)
  // and ink from (3, 8) give (1, 22).
  GlyphBitmap bitmap{glm::max(high - low, 0), {low.x - pen.x, pen.y - low.y}};
  for (int y = low.y; y < high.y; ++y) {
    for (int x = low.x; x < high.x; ++x) bitmap.coverage.push_back(alpha(x, y));
  }
  return bitmap;
}

class SdlTypeface : public Typeface {
 public:
  SdlTypeface() {
    TTF_Init();
    // The order is the preference: the second font serves characters that the first lacks.
    for (const char* path : {"Fonts/Quicksand-Bold.ttf", "Fonts/DejaVuSans-Bold.ttf"}) Open(path);
  }

  ~SdlTypeface() override {
    // Fonts must be closed before SDL_ttf shuts down.
    fonts_.clear();
    TTF_Quit();
  }

  float Advance(char32_t character) override {
    // A new entry starts at 0 and stays there when no font could be opened. At the measuring size,
    // an advance of 612 pixels is kept as 0.612.
    const auto [entry, fresh] = advances_.try_emplace(character);
    if (TTF_Font* font = fresh ? FontFor(character, kMeasuringSize) : nullptr) {
      int advance = 0;
      TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
      entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
  }

  GlyphBitmap Render(char32_t character, int pixelSize, int outline) override {
    TTF_Font* font = FontFor(character, pixelSize);
    if (!font) return {};
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // A glyph that reaches left of the pen or above the ascent pushes the pen inwards, and the
    // outline adds its width on both axes: left -3 with outline 2 puts the pen at x = 5.
    const glm::ivec2 pen =
        glm::ivec2(std::max(-left, 0), std::max(top, TTF_FontAscent(font))) + outline;

    TTF_SetFontOutline(font, outline);
    const SdlPtr<SDL_Surface> surface(
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    // The outline is part of the font's state, and would otherwise carry over into the next
    // measurement.
    TTF_SetFontOutline(font, 0);
    return surface ? Trim(*surface, pen) : GlyphBitmap();
  }

 private:
  void Open(const char* path) {
    const auto file = Resources::Require(path);
    if (!file) return;
    TTF_Font* font = TTF_OpenFont(file->c_str(), kMeasuringSize);
    if (!font) return Log::Error("{} is damaged: {}", file->string(), SDL_GetError());
    // Text is scaled after it is drawn, which hinting to the pixel grid would only distort.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    fonts_.emplace_back(font, TTF_CloseFont);
  }

  /// The first font that has `character`, else the last, set to `size`.
  TTF_Font* FontFor(char32_t character, int size) const {
    TTF_Font* chosen = nullptr;
    for (const auto& font : fonts_) {
      chosen = font.get();
      if (TTF_GlyphIsProvided32(chosen, character)) break;
    }
    if (chosen) TTF_SetFontSize(chosen, size);
    return chosen;
  }

  std::vector<std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>> fonts_;
  std::unordered_map<char32_t, float> advances_;
};

}  // namespace

std::shared_ptr<Typeface> OpenTypeface() {
  return std::make_shared<SdlTypeface>();
}

}  // namespace lunora::platform
