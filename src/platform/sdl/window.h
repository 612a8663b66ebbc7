#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "platform/sdl/sdl_handle.h"
#include "platform/sdl/texture_cache.h"

namespace lunora::platform {

/// The game's window, which shows the engine's draw lists.
class Window {
 public:
  enum class Kind { OnScreen, OffScreen };

  /// Without a `size`, it opens as large as it fits on the display. Throws with a message for the
  /// user when there is no display or no way to draw on it.
  Window(Kind kind, const char* title, std::optional<glm::ivec2> size);

  void SetIcon(const Sprite& sprite);
  /// The size in pixels, which on a dense display is more than the size in points.
  glm::ivec2 PixelSize() const;
  glm::ivec2 PointSize() const;
  /// How long the display shows one frame.
  double FrameSeconds() const;

  void Show(const DrawList& list);
  /// Draws `list` into a PNG file. Throws if that cannot be written.
  void Capture(const DrawList& list, const std::filesystem::path& file);

 private:
  void Render(const DrawList& list);
  void RenderBatch(const DrawList& list, const DrawList::Batch& batch);

  std::optional<SdlSubsystem> video_;
  SdlPtr<SDL_Window> window_;
  SdlPtr<SDL_Renderer> renderer_;
  std::optional<TextureCache> textures_;
  /// Two triangles for each quad, for as many quads as a batch has had.
  std::vector<int> indices_;
};

}  // namespace lunora::platform
