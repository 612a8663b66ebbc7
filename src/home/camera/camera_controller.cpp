#include "home/camera/camera_controller.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/render/screen.h"
#include "home/room/grid_system_manager.h"

namespace lunora::home {
namespace {

constexpr float kZoomPerPixel = 0.01f;
constexpr float kGlideSeconds = 0.5f;
/// The world units above the walls' rows and below the floor that a framed room takes up.
constexpr float kHeadroom = 1;
constexpr float kFootroom = 1.3f;
/// How far past the room the view can go: enough to bring a corner out from under the buttons.
constexpr Vec2 kPanMargin{4.5f, 1.5f};
/// The camera gives a little even when the whole room is in view.
constexpr Vec2 kLeastReach{2.5f, 1.2f};

Rect BoundsOf(RoomSize room) {
  const auto corner = [](int x, int y) { return kRoomGrid.CellToWorld({x, y, 0}); };
  const int top = 1 + room.wallHeight;
  return {{corner(1 - room.length, 1).x, corner(1 - room.length, 1 - room.width).y - kFootroom},
          {corner(1, 1 - room.width).x, corner(top, top).y + kHeadroom}};
}

}  // namespace

void CameraController::Update() {
  ZoomCamera(Input::Pinch() * kZoomPerPixel);

  const auto touches = Input::Touches();
  if (touches.size() != 1) {
    // The finger that a pinch leaves behind starts afresh, or the room would jump to it.
    panFingerId_.reset();
    isPaning = false;
    return;
  }
  const Touch& touch = touches.front();
  if (touch.phase == TouchPhase::Began || panFingerId_ != touch.id) {
    panFingerId_ = touch.id;
    lastPanPosition_ = touch.position;
  }
  isPaning = touch.phase == TouchPhase::Moved;
  if (isPaning) PanCamera(touch.position);
}

void CameraController::ZoomCamera(float delta) {
  if (delta == 0 || !isZoomable) return;
  targetCamera->size = std::clamp(targetCamera->size - delta, minZoom, maxZoom);
  MoveWithinPanBox(Object().position);
}

void CameraController::PanCamera(Vec2 screenPoint) {
  if (!isCameraMoveable || GridSystemManager::Instance()->isDragging) return;
  const Vec2 swipe = std::exchange(lastPanPosition_, screenPoint) - screenPoint;
  MoveWithinPanBox(Object().position + swipe / Screen::Size() * panSpeed);
}

void CameraController::MoveWithinPanBox(Vec2 position) {
  const Vec2 unseen = (bounds_.Size() - targetCamera->View().Size()) / 2.0f;
  const Vec2 reach = glm::max(unseen + kPanMargin, kLeastReach);
  minPosition = bounds_.Centre() - reach;
  maxPosition = bounds_.Centre() + reach;
  Object().position = glm::clamp(position, minPosition, maxPosition);
}

Rect CameraController::FramedView() const {
  const float height = 2 * std::clamp(bounds_.Size().y / 2, minZoom, maxZoom);
  return Rect::Around(bounds_.Centre(), Vec2(Screen::Aspect(), 1) * height);
}

void CameraController::FrameRoom(RoomSize room) {
  if (room_ == room) return;
  const auto glide = [this, from = bounds_, to = BoundsOf(room), position = Object().position,
                      size = targetCamera->size](float done) {
    bounds_ = {Lerp(from.min, to.min, done), Lerp(from.max, to.max, done)};
    Object().position = Lerp(position, to.Centre(), done);
    targetCamera->size = Lerp(size, FramedView().Size().y / 2, done);
  };
  if (!std::exchange(room_, room)) return glide(1);
  Tweens::Cancel(Object());
  Tweens::Value(Object(), 0, 1, kGlideSeconds, glide).With(Ease::InOutSine);
}

}  // namespace lunora::home
