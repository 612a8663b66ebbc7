/*
 * Renders a character once for each size step and outline width in use, and remembers where it
 * lies on shared pages. `Get` picks the step, builds a key from it and calls `Pack` on a miss;
 * `Pack` fills the newest page row by row. Glyphs point into the pages, so `Trim` drops both
 * together, and no reference from `Get` may be kept across it.
 */
#include "engine/text/glyph_cache.h"

#include <utility>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/service.h"
#include "engine/device/typeface.h"

namespace lunora::inline engine {
namespace {

constexpr int kPageSize = 1024;
// Not a hard limit: pages may pile up beyond it until `Trim` is called.
constexpr std::size_t kMostPages = 3;
/// Clear pixels around each glyph: one is drawn with it, to soften its edge.
constexpr int kMargin = 2;
/// Each is close enough to the one before for text to be scaled down from it and stay crisp.
constexpr std::array kSizes{12, 14, 16, 18, 20, 22, 24, 27,  30, 34,
                            38, 43, 48, 56, 64, 80, 96, 128, 180};

}  // namespace

const GlyphCache::Glyph& GlyphCache::Get(char32_t character, float pixelSize, float outline) {
  // Takes the first step that is at most half a pixel too small: 20.5 gives 20, while 20.6 gives
  // 22. Leaving the last step out of the search makes it the answer for anything larger.
  const int size = *std::lower_bound(kSizes.begin(), kSizes.end() - 1, pixelSize - 0.5f);
  // A thin outline still gets one pixel, since a width of 0 means none.
  const int width =
      outline > 0 ? std::clamp<int>(std::lround(outline * static_cast<float>(size)), 1, size) : 0;
  // The character fills the upper 32 bits, size and width 16 each. Neither exceeds 180, so they
  // can't run into each other.
  const auto key = std::uint64_t{character} << 32 | static_cast<unsigned>(size << 16 | width);
  const auto [entry, fresh] = glyphs_.try_emplace(key);
  if (fresh) entry->second = Pack(Service<Typeface>().Render(character, size, width), size);
  return entry->second;
}

void GlyphCache::Trim() {
  if (pages_.size() > kMostPages) *this = {};
}

GlyphCache::Glyph GlyphCache::Pack(const GlyphBitmap& bitmap, int pixelSize) {
  const glm::ivec2 cell = bitmap.size + 2 * kMargin;
  // The empty glyph is cached too, so such a character isn't rendered again.
  if (bitmap.coverage.empty() || std::max(cell.x, cell.y) > kPageSize) return {};
  // A full row ends: the next starts below its tallest cell, and its height counts from 0 again.
  if (cursor_.x + cell.x > kPageSize) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0)};
  if (pages_.empty() || cursor_.y + cell.y > kPageSize) {
    Texture& page = *pages_.emplace_back(std::make_shared<Texture>());
    page.size = glm::ivec2(kPageSize);
    page.coverage.resize(std::size_t{kPageSize} * kPageSize);
    cursor_ = glm::ivec2(0);
    rowHeight_ = 0;
  }

  Texture& page = *pages_.back();
  const glm::ivec2 corner = cursor_ + kMargin;
  for (std::ptrdiff_t y = 0; y < bitmap.size.y; ++y) {
    std::copy_n(bitmap.coverage.begin() + y * bitmap.size.x, bitmap.size.x,
                page.coverage.begin() + (corner.y + y) * kPageSize + corner.x);
  }
  ++page.revision;
  cursor_.x += cell.x;
  rowHeight_ = std::max(rowHeight_, cell.y);

  const Vec2 size = Vec2(bitmap.size) + 2.f;
  const Vec2 onPage = Vec2(corner) - 1.f;
  // The quad is one pixel larger than the bitmap on every side, which stays within the margin.
  // Here y points up, so the upper left corner moves by (-1, 1); on the page y runs down, which is
  // why the corners of `uv` swap their heights.
  const Vec2 fromPen = Vec2(bitmap.offset) + Vec2(-1, 1);
  const auto em = static_cast<float>(pixelSize);
  return {
      &page,
      {(onPage + Vec2(0, size.y)) / Vec2(kPageSize), (onPage + Vec2(size.x, 0)) / Vec2(kPageSize)},
      {(fromPen - Vec2(0, size.y)) / em, (fromPen + Vec2(size.x, 0)) / em}};
}

}  // namespace lunora::inline engine
