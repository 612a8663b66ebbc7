/*
 * Keeps the window's size in one shared service and works out the rest from it on each call, so a
 * resize leaves nothing stale.
 */
#include "engine/render/screen.h"

#include "engine/core/service.h"

namespace lunora::inline engine::Screen {
namespace {

struct Window {
  Vec2 size = kReferenceSize;
};

}  // namespace

Vec2 Size() {
  return Service<Window>().size;
}

void Resize(Vec2 pixels) {
  // At least one pixel each way, as Aspect and CanvasSize divide by what follows from it.
  Service<Window>().size = glm::max(pixels, Vec2(1));
}

float Aspect() {
  return Size().x / Size().y;
}

bool IsUpright() {
  return Aspect() < 1;
}

float CanvasScale() {
  const Vec2 scales = Size() / kReferenceSize;
  // A window of 960 by 1080 has scales 0.5 and 1; the smaller makes the canvas 1920 by 2160.
  return std::min(scales.x, scales.y);
}

Vec2 CanvasSize() {
  return Size() / CanvasScale();
}

Affine CanvasToScreen() {
  return Affine::From(Size() / 2.f, 0, Vec2(CanvasScale()));
}

}  // namespace lunora::inline engine::Screen
