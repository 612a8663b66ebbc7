/*
 * Keeps SDL textures for what the draw lists show, within a budget of pixels. BeginFrame must come
 * first: it enters the list's textures, decides which are held at half size and evicts old ones,
 * all by computed sizes and before any upload. Get then creates and fills a copy when the
 * texture's revision is new to its entry. The frame counter marks what the current frame needs,
 * which Trim never evicts.
 */
#include "platform/sdl/texture_cache.h"

#include <utility>

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "platform/sdl/png_reader.h"
#include "platform/sdl/texture_decoder.h"

namespace lunora::platform {
namespace {

/// 72 MB. What one frame draws is kept even beyond this.
constexpr long kBudgetPixels = 18'000'000;
/// Beyond backdrops and icons, which would only be loaded twice: the furniture's atlases.
constexpr long kLargePixels = 4'000'000;
/// 104 MB: a home's whole picture with one furniture atlas at full size, but not two.
constexpr long kDetailBudgetPixels = 26'000'000;
constexpr float kHalfScale = 0.56f;

/// Whether `batch` shows any of its texture at more than about half its size.
bool NeedsDetail(const DrawList& list, const DrawList::Batch& batch) {
  for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
    // Corners 0 and 2 of a quad are opposite, so its diagonal on screen is compared with the one
    // in the texture: 400 texels need detail from just over 224 pixels.
    const Vertex& from = list.vertices[4 * quad];
    const Vertex& to = list.vertices[4 * quad + 2];
    const float texels = glm::length((to.uv - from.uv) * Vec2(batch.texture->size));
    if (glm::distance(from.position, to.position) > kHalfScale * texels) return true;
  }
  return false;
}

/// Averages each two by two pixels of a strip of `size`.
std::vector<std::uint8_t> Halve(std::span<const std::uint8_t> pixels, glm::ivec2 size) {
  constexpr int kChannels = PngReader::kBytesPerPixel;
  const int pitch = size.x * kChannels;
  std::vector<std::uint8_t> half;
  half.reserve(pixels.size() / 2);
  for (int y = 0; y < size.y; y += 2) {
    // At an odd edge the last row or column stands in for its missing neighbour, so nothing is
    // read past the strip.
    const int below = y + 1 < size.y ? pitch : 0;
    for (int x = 0; x < size.x; x += 2) {
      const int right = x + 1 < size.x ? kChannels : 0;
      for (int channel = 0; channel < kChannels; ++channel) {
        const std::uint8_t* at = &pixels[y * pitch + x * kChannels + channel];
        half.push_back(
            static_cast<std::uint8_t>((at[0] + at[right] + at[below] + at[below + right] + 2) / 4));
      }
    }
  }
  return half;
}

bool Upload(const Texture& texture, bool halved, SDL_Texture& copy) {
  const auto update = [&](const SDL_Rect& strip, std::span<const std::uint8_t> pixels) {
    SDL_UpdateTexture(&copy, &strip, pixels.data(), static_cast<int>(pixels.size()) / strip.h);
  };
  const int width = texture.size.x;
  return DecodeTexture(texture, [&](int top, int height, std::span<const std::uint8_t> pixels) {
    if (!halved) return update({0, top, width, height}, pixels);
    // Halved strips join up only if each starts on an even row: rows 64 to 127 land on 32 to 63.
    update({0, top / 2, (width + 1) / 2, (height + 1) / 2}, Halve(pixels, {width, height}));
  });
}

}  // namespace

void TextureCache::BeginFrame(const DrawList& list) {
  ++frame_;
  // An unordered_map does not move its elements, so these pointers survive the insertions below.
  std::vector<Entry*> wantDetail;
  for (const DrawList::Batch& batch : list.batches) {
    if (!batch.texture) continue;
    Entry& entry = entries_[batch.texture];
    if (!entry.source) {
      entry.source = batch.texture->shared_from_this();
      // The entry is not halved yet, so this counts full size: 2048 x 2048 is 4,194,304 pixels,
      // and is halved.
      entry.halved = entry.Pixels() > kLargePixels;
    }
    entry.lastDrawn = frame_;
    if (entry.halved && NeedsDetail(list, batch)) wantDetail.push_back(&entry);
  }
  long drawn = 0;
  for (const auto& [texture, entry] : entries_)
    drawn += entry.lastDrawn == frame_ ? entry.Pixels() : 0;
  // A room with the pieces of every chapter would have each chapter's atlas whole when zoomed in.
  for (Entry* entry : wantDetail) {
    // A texture drawn by several batches may be listed more than once, but grows only once.
    if (!entry->halved) continue;
    // Growing a 4096 x 4096 texture adds 16,777,216 - 4,194,304 = 12,582,912 pixels. One that does
    // not fit is passed over, as a smaller one may still fit.
    const long more = long{entry->source->size.x} * entry->source->size.y - entry->Pixels();
    if (drawn + more > kDetailBudgetPixels) continue;
    // The fresh entry has neither copy nor revision, so Get loads it at full size, which it keeps
    // until it is evicted.
    drawn += more;
    *entry = {.source = entry->source, .lastDrawn = frame_};
  }
  Trim();
}

void TextureCache::Trim() {
  long pixels = 0;
  for (const auto& [texture, entry] : entries_) pixels += entry.Pixels();
  while (pixels > kBudgetPixels) {
    const auto oldest = std::ranges::min_element(
        entries_, {}, [](const auto& entry) { return entry.second.lastDrawn; });
    // If even the oldest is drawn in this frame, all the rest are too.
    if (oldest->second.lastDrawn == frame_) break;
    pixels -= oldest->second.Pixels();
    entries_.erase(oldest);
  }
}

SDL_Texture* TextureCache::Get(const Texture& texture) {
  // Throws for a texture that was not in the list given to BeginFrame.
  Entry& entry = entries_.at(&texture);
  // The revision is stored before loading, so a picture that fails is not decoded again until it
  // changes. An empty one differs from any number, which makes the first call load.
  if (std::exchange(entry.revision, texture.revision) != texture.revision) {
    if (!entry.copy) entry.copy = Create(entry.Size());
    if (entry.copy && !Upload(texture, entry.halved, *entry.copy)) entry.copy.reset();
  }
  return entry.copy.get();
}

SdlPtr<SDL_Texture> TextureCache::Create(glm::ivec2 size) const {
  SdlPtr<SDL_Texture> copy(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, size.x, size.y));
  if (!copy) Log::Error("Cannot make a texture: {}", SDL_GetError());
  if (copy) SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
  return copy;
}

}  // namespace lunora::platform
