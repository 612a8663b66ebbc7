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

  /// Lets the camera reach every corner of a room of that size and, if the size is a new one,
  /// glides to where it shows the room whole.
  void FrameRoom(RoomSize room);

 private:
  void Update() override;

  Vec2 lastPanPosition_{0};
  std::optional<long> panFingerId_;
  std::optional<RoomSize> framed_;
};

}  // namespace lunora::home
