/*
 * Opens an SDL window with its renderer and draws lists of quads, either to the display or into a
 * PNG. The constructor sets SDL's hints, starts video, then makes the window, the renderer and the
 * texture cache. Each needs the one before it, and the members are declared in that order so that
 * they are destroyed in reverse. Show and Capture share Render, which clears the target and draws
 * the batches in list order.
 */
#include "platform/sdl/window.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "platform/desktop/window_size.h"

namespace lunora::platform {
namespace {

constexpr int kUsualRefreshRate = 60;

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// SDL falls back on a driver that shows nothing, unasked, when it finds no display.
bool FoundDisplay() {
  // Call this only once video runs: before that SDL gives null for the driver, which a string_view
  // cannot be made from.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

/// Where the drawing area of `window` is as large as it fits, frame and all, in the middle of the
/// part of its display that panels and docks leave free. Before there is a window, or while the
/// window manager has not said how thick its frame is, the frame counts as nothing.
std::optional<SDL_Rect> FittingPlace(SDL_Window* window) {
  const int display = window ? std::max(SDL_GetWindowDisplayIndex(window), 0) : 0;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return std::nullopt;
  int top = 0, left = 0, bottom = 0, right = 0;
  if (!window || SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) {
    top = left = bottom = right = 0;
  }
  const glm::ivec2 frame{left + right, top + bottom};
  // With a free area of 1920 by 1040 at the origin, a frame of 30 on top and 1 on the other sides,
  // and a size of 1600 by 900, the drawing area lands at x = 1 + 318 / 2 = 160 and y = 30 + 109 /
  // 2 = 84.
  const glm::ivec2 size = OpeningWindowSize({usable.w, usable.h}, frame);
  // SDL places the drawing area, inside the frame.
  return SDL_Rect{usable.x + left + (usable.w - frame.x - size.x) / 2,
                  usable.y + top + (usable.h - frame.y - size.y) / 2, size.x, size.y};
}

}  // namespace

Window::Window(Kind kind, const char* title, std::optional<glm::ivec2> size) {
  const bool onScreen = kind == Kind::OnScreen;
  // This has to precede the start of video, which is when SDL picks its driver. The override
  // priority also beats a driver named in the environment.
  if (!onScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, onScreen ? "0" : "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (!video_.emplace(SDL_INIT_VIDEO).IsRunning() || !FoundDisplay()) {
    throw std::runtime_error(
        "There is no display to open a window on. Is DISPLAY or WAYLAND_DISPLAY set?");
  }

  // A given size skips the fitting both here and after the window is made. If SDL cannot tell the
  // usable bounds, the smallest size opens in the centre.
  const std::optional<SDL_Rect> fitting = size ? std::nullopt : FittingPlace(nullptr);
  const glm::ivec2 opening = size.value_or(kSmallestWindow);
  const SDL_Rect place = fitting.value_or(
      SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opening.x, opening.y});
  // Asking for OpenGL from the first saves the renderer making the window a second time.
  for (const Uint32 api : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    // The pass without the OpenGL flag counts only when the first gave no window.
    if (window_) break;
    window_.reset(SDL_CreateWindow(title, place.x, place.y, place.w, place.h,
                                   api | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  }
  if (!window_) Fail("Cannot open a window");
  if (onScreen) SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.x, kSmallestWindow.y);
  // Now that it is framed, it may have to shrink so that its title bar stays on the screen.
  if (const auto framed = fitting ? FittingPlace(window_.get()) : std::nullopt) {
    SDL_SetWindowSize(window_.get(), framed->w, framed->h);
    SDL_SetWindowPosition(window_.get(), framed->x, framed->y);
  }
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
  // The surface counts rows from the top, and the sprite's top edge is at uv.max.y: a value of
  // 0.25 in a texture 1024 high starts the copy at row 256. Rounding absorbs the float error of
  // the division behind the uv.
  const glm::ivec2 corner(
      glm::round(Vec2(sprite.uv.min.x, sprite.uv.max.y) * Vec2(sprite.texture->size)));
  const SDL_Rect part{corner.x, corner.y, size.x, size.y};
  // Without blending, the blit copies alpha unchanged.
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
  // A rate below 60 counts as 60, and so does 0, which SDL gives when it does not know: 144 Hz
  // yields about 0.0069 seconds, 30 Hz yields 0.0167.
  return 1.0 / std::max(mode.refresh_rate, kUsualRefreshRate);
}

void Window::Show(const DrawList& list) {
  Render(list);
  SDL_RenderPresent(renderer_.get());
}

void Window::Capture(const DrawList& list, const std::filesystem::path& file) {
  // The pixels are read back without presenting, because the back buffer is undefined after a
  // present.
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
  // A batch whose texture cannot be had is left out; drawn without it, it would show as plain
  // coloured quads.
  if (batch.texture && !texture) return;
  // SDL blends textured geometry by the texture's mode and plain geometry by the renderer's.
  texture ? SDL_SetTextureBlendMode(texture, blend)
          : SDL_SetRenderDrawBlendMode(renderer_.get(), blend);

  const glm::ivec2 low(glm::round(batch.clip.min));
  const glm::ivec2 high(glm::round(batch.clip.max));
  // Clips count y from the bottom and SDL from the top: in an output 1080 high, a clip from y 100
  // to 300 starts at row 780 and is 200 high.
  const SDL_Rect clip{low.x, PixelSize().y - high.y, high.x - low.x, high.y - low.y};
  SDL_RenderSetClipRect(renderer_.get(), &clip);

  const auto quads = static_cast<int>(batch.quadCount);
  // Indices count from the batch's own first vertex, so one list serves all batches and only ever
  // grows. Quad 1 adds 4, 5, 6, 4, 6, 7.
  for (auto quad = static_cast<int>(indices_.size() / 6); quad < quads; ++quad) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(4 * quad + corner);
  }
  // SDL reads straight from the interleaved vertices, four to a quad, so the colour in Vertex must
  // keep the byte layout of SDL_Color.
  const Vertex& first = list.vertices[4 * batch.firstQuad];
  constexpr int kStride = sizeof(Vertex);
  SDL_RenderGeometryRaw(renderer_.get(), texture, &first.position.x, kStride,
                        reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x,
                        kStride, 4 * quads, indices_.data(), 6 * quads, sizeof(int));
}

}  // namespace lunora::platform
