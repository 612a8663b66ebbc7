#include "platform/sdl/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/core/log.h"

namespace lunora::platform {
namespace {

/// 56 MB. What one frame draws is kept even beyond this.
constexpr long kBudgetPixels = 14'000'000;

long PixelsOf(const Texture& texture) {
  return long{texture.size.x} * texture.size.y;
}

void UploadCoverage(const Texture& texture, SDL_Texture& copy) {
  std::vector<SDL_Color> pixels(texture.coverage.size());
  std::ranges::transform(texture.coverage, pixels.begin(), [](Uint8 alpha) {
    return SDL_Color{255, 255, 255, alpha};
  });
  SDL_UpdateTexture(&copy, nullptr, pixels.data(),
                    texture.size.x * static_cast<int>(sizeof(SDL_Color)));
}

SdlPtr<SDL_Surface> Masked(SDL_Surface& picture, const Texture::Circle& mask) {
  SdlPtr<SDL_Surface> masked(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_RGBA32, 0));
  if (!masked) return nullptr;
  auto* pixel = static_cast<SDL_Color*>(masked->pixels);
  for (int y = 0; y < masked->h; ++y) {
    for (int x = 0; x < masked->w; ++x, ++pixel) {
      if (glm::distance(glm::vec2(x, y) + 0.5f, mask.centre) > mask.radius) pixel->a = 0;
    }
  }
  return masked;
}

}  // namespace

SdlPtr<SDL_Surface> DecodeTexture(const Texture& texture) {
  const bool downloaded = texture.file.empty();
  SDL_RWops* source =
      downloaded ? SDL_RWFromConstMem(texture.png.data(), static_cast<int>(texture.png.size()))
                 : SDL_RWFromFile(texture.file.c_str(), "rb");
  SdlPtr<SDL_Surface> surface(source ? IMG_LoadPNG_RW(source) : nullptr);
  if (!surface) {
    Log::Error("Cannot load {}: {}", downloaded ? "a bundle's picture" : texture.file.string(),
               SDL_GetError());
  }
  if (source) SDL_RWclose(source);
  for (const Texture::Circle& mask : texture.masks) {
    if (surface) surface = Masked(*surface, mask);
  }
  return surface;
}

SDL_Texture* TextureCache::Get(const Texture& texture) {
  Entry& entry = entries_[&texture];
  if (!entry.source) {
    entry = {texture.shared_from_this(), Create(texture)};
    pixels_ += PixelsOf(texture);
  }
  if (entry.copy && std::exchange(entry.revision, texture.revision) != texture.revision) {
    UploadCoverage(texture, *entry.copy);
  }
  entry.lastDrawn = frame_;
  return entry.copy.get();
}

void TextureCache::EndFrame() {
  while (pixels_ > kBudgetPixels) {
    const auto oldest = std::ranges::min_element(
        entries_, {}, [](const auto& entry) { return entry.second.lastDrawn; });
    if (oldest->second.lastDrawn == frame_) break;
    pixels_ -= PixelsOf(*oldest->first);
    entries_.erase(oldest);
  }
  ++frame_;
}

SdlPtr<SDL_Texture> TextureCache::Create(const Texture& texture) const {
  SdlPtr<SDL_Texture> copy;
  if (!texture.coverage.empty()) {
    copy.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                 texture.size.x, texture.size.y));
  } else if (const auto surface = DecodeTexture(texture)) {
    copy.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
  }
  if (copy) SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
  return copy;
}

}  // namespace lunora::platform
