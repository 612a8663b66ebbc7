#include "platform/sdl/window.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace lunora::platform {
namespace {

constexpr glm::ivec2 kSmallestSize{640, 360};
constexpr int kUsualRefreshRate = 60;

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// SDL falls back on a driver that shows nothing, unasked, when it finds no display.
bool FoundDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

}  // namespace

Window::Window(Kind kind, const char* title, glm::ivec2 size) {
  const bool onScreen = kind == Kind::OnScreen;
  if (!onScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, onScreen ? "0" : "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (!video_.emplace(SDL_INIT_VIDEO).IsRunning() || !FoundDisplay()) {
    throw std::runtime_error(
        "There is no display to open a window on. Is DISPLAY or WAYLAND_DISPLAY set?");
  }

  // Asking for OpenGL from the first saves the renderer making the window a second time.
  for (const Uint32 api : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    if (window_) break;
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, api | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  }
  if (!window_) Fail("Cannot open a window");
  if (onScreen) SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, onScreen ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!renderer_) Fail("Cannot draw in the window");
  textures_.emplace(*renderer_);
}

void Window::SetIcon(const Sprite& sprite) {
  const auto atlas = SdlPtr<SDL_Surface>(IMG_Load(sprite.texture->file.c_str()));
  const glm::ivec2 size(sprite.pixelSize);
  const SdlPtr<SDL_Surface> icon(
      SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
  if (!atlas || !icon) return;
  const glm::ivec2 corner(
      glm::round(Vec2(sprite.uv.min.x, sprite.uv.max.y) * Vec2(sprite.texture->size)));
  const SDL_Rect part{corner.x, corner.y, size.x, size.y};
  SDL_SetSurfaceBlendMode(atlas.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(atlas.get(), &part, icon.get(), nullptr);
  SDL_SetWindowIcon(window_.get(), icon.get());
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size{0};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

glm::ivec2 Window::PointSize() const {
  glm::ivec2 size{0};
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return size;
}

double Window::FrameSeconds() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  return 1.0 / std::max(mode.refresh_rate, kUsualRefreshRate);
}

void Window::Show(const DrawList& list) {
  Render(list);
  SDL_RenderPresent(renderer_.get());
}

void Window::Capture(const DrawList& list, const std::filesystem::path& file) {
  Render(list);
  const glm::ivec2 size = PixelSize();
  const SdlPtr<SDL_Surface> picture(
      SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
  if (!picture ||
      SDL_RenderReadPixels(renderer_.get(), nullptr, picture->format->format, picture->pixels,
                           picture->pitch) != 0 ||
      IMG_SavePNG(picture.get(), file.c_str()) != 0) {
    Fail("Cannot save " + file.string());
  }
}

void Window::Render(const DrawList& list) {
  textures_->BeginFrame(list);
  const glm::u8vec4 background(list.background * 255.f);
  SDL_SetRenderDrawColor(renderer_.get(), background.r, background.g, background.b, 255);
  SDL_RenderClear(renderer_.get());
  for (const DrawList::Batch& batch : list.batches) RenderBatch(list, batch);
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

void Window::RenderBatch(const DrawList& list, const DrawList::Batch& batch) {
  const SDL_BlendMode blend =
      batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  SDL_Texture* texture = batch.texture ? textures_->Get(*batch.texture) : nullptr;
  if (batch.texture && !texture) return;
  texture ? SDL_SetTextureBlendMode(texture, blend)
          : SDL_SetRenderDrawBlendMode(renderer_.get(), blend);

  const glm::ivec2 low(glm::round(batch.clip.min));
  const glm::ivec2 high(glm::round(batch.clip.max));
  const SDL_Rect clip{low.x, PixelSize().y - high.y, high.x - low.x, high.y - low.y};
  SDL_RenderSetClipRect(renderer_.get(), &clip);

  const auto quads = static_cast<int>(batch.quadCount);
  for (auto quad = static_cast<int>(indices_.size() / 6); quad < quads; ++quad) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(4 * quad + corner);
  }
  const Vertex& first = list.vertices[4 * batch.firstQuad];
  constexpr int kStride = sizeof(Vertex);
  SDL_RenderGeometryRaw(renderer_.get(), texture, &first.position.x, kStride,
                        reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x,
                        kStride, 4 * quads, indices_.data(), 6 * quads, sizeof(int));
}

}  // namespace lunora::platform
