#pragma once

#include <unordered_map>

#include "engine/render/texture.h"
#include "platform/sdl/sdl_handle.h"

namespace lunora::platform {

/// The pixels of a texture that is a PNG, in a file or in memory. Logs and gives null if damaged.
SdlPtr<SDL_Surface> DecodeTexture(const Texture& texture);

/// The renderer's copies of the engine's textures: made when first drawn, and dropped, longest
/// unused first, when they outgrow a budget.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {}

  /// Null when its picture cannot be loaded.
  SDL_Texture* Get(const Texture& texture);
  void EndFrame();

 private:
  struct Entry {
    /// Keeps the address from being taken by another texture.
    std::shared_ptr<const Texture> source;
    SdlPtr<SDL_Texture> copy;
    unsigned revision = 0;
    long lastDrawn = 0;
  };

  SdlPtr<SDL_Texture> Create(const Texture& texture) const;

  SDL_Renderer& renderer_;
  std::unordered_map<const Texture*, Entry> entries_;
  long pixels_ = 0;
  long frame_ = 0;
};

}  // namespace lunora::platform
