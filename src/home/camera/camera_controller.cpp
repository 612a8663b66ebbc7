#include "home/camera/camera_controller.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/render/screen.h"
#include "home/room/grid_system_manager.h"

namespace lunora::home {
namespace {

constexpr float kZoomPerPixel = 0.01F;
constexpr float kGlideSeconds = 0.5F;
/// The world units above the walls' rows and below the floor that a framed room takes up.
constexpr float kHeadroom = 1;
constexpr float kFootroom = 1.3F;
/// How far short of the room's outermost points the centre of the view stops.
constexpr Vec2 kPanInset{3, 3.5F};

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
}

void CameraController::PanCamera(Vec2 screenPoint) {
  if (!isCameraMoveable || GridSystemManager::Instance()->isDragging) return;
  const Vec2 step = (lastPanPosition_ - screenPoint) / Screen::Size() * panSpeed;
  Object().position = glm::clamp(Object().position + step, minPosition, maxPosition);
  lastPanPosition_ = screenPoint;
}

void CameraController::FrameRoom(RoomSize room) {
  if (framed_ == room) return;
  const Rect bounds = BoundsOf(room);
  minPosition = glm::min(bounds.min + kPanInset, bounds.Centre());
  maxPosition = glm::max(bounds.max - kPanInset, bounds.Centre());
  const float size = std::clamp(bounds.Size().y / 2, minZoom, maxZoom);

  if (!std::exchange(framed_, room)) {
    Object().position = bounds.Centre();
    targetCamera->size = size;
    return;
  }
  Tweens::Cancel(Object());
  Tweens::Move(Object(), bounds.Centre(), kGlideSeconds).With(Ease::InOutSine);
  Tweens::Value(Object(), targetCamera->size, size, kGlideSeconds, [this](float value) {
    targetCamera->size = value;
  }).With(Ease::InOutSine);
}

}  // namespace lunora::home
