#include "platform/sdl/texture_cache.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/device/storage.h"
#include "platform/sdl/png_reader.h"

namespace lunora::platform {
namespace {

/// 48 MB. What one frame draws is kept even beyond this.
constexpr long kBudgetPixels = 12'000'000;
constexpr int kRowsPerUpload = 64;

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

void UploadPng(std::string_view png, glm::ivec2 size, SDL_Texture& copy) {
  PngReader reader(png);
  if (reader.Size() != size) throw std::runtime_error("it is not of the size that its list gives");
  const int pitch = size.x * PngReader::kBytesPerPixel;
  std::vector<std::uint8_t> pixels;
  for (int top = 0; top < size.y; top += kRowsPerUpload) {
    const SDL_Rect strip{0, top, size.x, std::min(kRowsPerUpload, size.y - top)};
    pixels.resize(static_cast<std::size_t>(pitch) * strip.h);
    reader.Read(pixels);
    SDL_UpdateTexture(&copy, &strip, pixels.data(), pitch);
  }
}

/// Whether the pixels could be had.
bool Upload(const Texture& texture, SDL_Texture& copy) {
  const bool downloaded = texture.file.empty();
  try {
    if (!texture.coverage.empty()) {
      UploadCoverage(texture, copy);
    } else if (downloaded) {
      UploadPng(texture.png, texture.size, copy);
    } else {
      UploadPng(Service<Storage>().Read(texture.file).value_or(""), texture.size, copy);
    }
    return true;
  } catch (const std::runtime_error& error) {
    Log::Error("Cannot load {}: {}", downloaded ? "a bundle's picture" : texture.file.string(), error.what());
    return false;
  }
}

}  // namespace

void TextureCache::BeginFrame(const DrawList& list) {
  ++frame_;
  for (const DrawList::Batch& batch : list.batches) {
    if (!batch.texture) continue;
    const auto [entry, fresh] = entries_.try_emplace(batch.texture, Entry{batch.texture->shared_from_this()});
    entry->second.lastDrawn = frame_;
    if (fresh) pixels_ += PixelsOf(*batch.texture);
  }
  while (pixels_ > kBudgetPixels) {
    const auto oldest = std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastDrawn; });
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
  SdlPtr<SDL_Texture> copy(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.size.x, texture.size.y));
  if (!copy) Log::Error("Cannot make a texture: {}", SDL_GetError());
  if (copy) SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
  return copy;
}

}  // namespace lunora::platform
