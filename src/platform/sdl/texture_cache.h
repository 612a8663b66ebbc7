#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/draw_list.h"
#include "platform/sdl/sdl_handle.h"

namespace lunora::platform {

/// The renderer's copies of the engine's textures: made when first drawn, and dropped, longest
/// unused first, when they outgrow a budget. A large one is kept at half its size for as long as it
/// is drawn no larger than that, which is also smoother than shrinking it in every frame, and
/// beyond that while its full size would take a frame's textures over a second budget.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {}

  /// Makes room for the textures of `list`, before any of them is loaded.
  void BeginFrame(const DrawList& list);
  /// One of this frame's textures; null when its picture cannot be loaded.
  SDL_Texture* Get(const Texture& texture);

 private:
  struct Entry {
    /// Keeps the address from being taken by another texture.
    std::shared_ptr<const Texture> source;
    SdlPtr<SDL_Texture> copy;
    std::optional<unsigned> revision;
    long lastDrawn = 0;
    bool halved = false;

    glm::ivec2 Size() const { return halved ? (source->size + 1) / 2 : source->size; }
    long Pixels() const { return long{Size().x} * Size().y; }
  };

  SdlPtr<SDL_Texture> Create(glm::ivec2 size) const;
  void Trim();

  SDL_Renderer& renderer_;
  std::unordered_map<const Texture*, Entry> entries_;
  long frame_ = 0;
};

}  // namespace lunora::platform
