#include "platform/sdl/texture_cache.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "platform/sdl/texture_decoder.h"

namespace lunora::platform {
namespace {

/// 48 MB. What one frame draws is kept even beyond this.
constexpr long kBudgetPixels = 12'000'000;

long PixelsOf(const Texture& texture) {
  return long{texture.size.x} * texture.size.y;
}

bool Upload(const Texture& texture, SDL_Texture& copy) {
  return DecodeTexture(texture, [&](int top, int height, std::span<const std::uint8_t> pixels) {
    const SDL_Rect strip{0, top, texture.size.x, height};
    SDL_UpdateTexture(&copy, &strip, pixels.data(), static_cast<int>(pixels.size()) / height);
  });
}

}  // namespace

void TextureCache::BeginFrame(const DrawList& list) {
  ++frame_;
  for (const DrawList::Batch& batch : list.batches) {
    if (!batch.texture) continue;
    const auto [entry, fresh] =
        entries_.try_emplace(batch.texture, Entry{batch.texture->shared_from_this()});
    entry->second.lastDrawn = frame_;
    if (fresh) pixels_ += PixelsOf(*batch.texture);
  }
  while (pixels_ > kBudgetPixels) {
    const auto oldest = std::ranges::min_element(
        entries_, {}, [](const auto& entry) { return entry.second.lastDrawn; });
    if (oldest->second.lastDrawn == frame_) break;
    pixels_ -= PixelsOf(*oldest->first);
    entries_.erase(oldest);
  }
}

SDL_Texture* TextureCache::Get(const Texture& texture) {
  Entry& entry = entries_.at(&texture);
  if (std::exchange(entry.revision, texture.revision) != texture.revision) {
    if (!entry.copy) entry.copy = Create(texture);
    if (entry.copy && !Upload(texture, *entry.copy)) entry.copy.reset();
  }
  return entry.copy.get();
}

SdlPtr<SDL_Texture> TextureCache::Create(const Texture& texture) const {
  SdlPtr<SDL_Texture> copy(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, texture.size.x,
                                             texture.size.y));
  if (!copy) Log::Error("Cannot make a texture: {}", SDL_GetError());
  if (copy) SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
  return copy;
}

}  // namespace lunora::platform
