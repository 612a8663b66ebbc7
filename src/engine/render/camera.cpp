/*
 * Maps the world to screen pixels for the camera enabled last, which is kept in a shared service,
 * or for a default view at the origin.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"

namespace lunora::inline engine {
namespace {

struct MainCamera {
  Ref<Camera> camera;
};

Affine ViewToScreen(Vec2 centre, float halfHeight) {
  // A screen 1000 pixels high with a half height of 5 gives 100 pixels a unit, on both axes.
  const float scale = Screen::Size().y / (2 * halfHeight);
  return Affine::From(Screen::Size() / 2.f - centre * scale, 0, Vec2(scale));
}

}  // namespace

Ref<Camera> Camera::Main() {
  return Service<MainCamera>().camera;
}

Affine Camera::MainToScreen() {
  const Ref<Camera> camera = Main();
  return camera ? camera->ToScreen() : ViewToScreen(Vec2(0), kDefaultSize);
}

Affine Camera::ToScreen() const {
  return ViewToScreen(Object().WorldPosition(), size);
}

Rect Camera::View() const {
  return Rect::Around(Object().WorldPosition(), Vec2(Screen::Aspect(), 1) * (2 * size));
}

void Camera::OnEnable() {
  Service<MainCamera>().camera = this;
}

}  // namespace lunora::inline engine
