#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "foundation/frame/singleton.h"
#include "home/room/room_size.h"

namespace lunora::home {

/// Moves the room's camera: one finger pans it within a box, two fingers zoom it.
class CameraController : public Singleton<CameraController> {
 public:
  Ref<Camera> targetCamera;
  /// The world units that a swipe across the whole screen moves the camera.
  float panSpeed = 8;
  /// The box that the camera's centre stays in. It follows the room's size and the zoom.
  Vec2 minPosition{0};
  Vec2 maxPosition{0};
  float minZoom = 5;
  float maxZoom = 10;
  bool isCameraMoveable = true;
  bool isZoomable = true;
  /// One finger is moving.
  bool isPaning = false;

  /// A positive `delta` zooms in.
  void ZoomCamera(float delta);
  void PanCamera(Vec2 screenPoint);

  /// Glides to where a room of that size is seen whole, unless that is the size already framed.
  void FrameRoom(RoomSize room);
  /// What is seen of the world when the room is framed.
  Rect FramedView() const;

 private:
  void Update() override;
  void MoveWithinPanBox(Vec2 position);

  Vec2 lastPanPosition_{0};
  std::optional<long> panFingerId_;
  std::optional<RoomSize> room_;
  /// What the room covers of the world; between two sizes during a glide.
  Rect bounds_;
};

}  // namespace lunora::home
