#include "foundation/popups/portrait_zoom.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/screen_cover.h"

namespace lunora::inline foundation {
namespace {

/// On each side of the panel, in the canvas's units.
constexpr float kMargin = 60;
/// A small popup stays a popup rather than a page.
constexpr float kMostZoom = 2;

/// What the panel and what sticks out of it take up, about the popup's centre, at full size: the
/// heroine beside the daily gifts, say, but not a catcher of stray taps.
Rect Extent(const GameObject& panel) {
  const Rect own = panel.LocalRect();
  Rect extent = own;
  for (const GameObject* child : panel.Children()) {
    if (child->Get<ScreenCover>()) continue;
    extent = extent.Union(child->LocalToParent(own).Bounds(child->LocalRect()));
  }
  return {extent.min + panel.position, extent.max + panel.position};
}

}  // namespace

float PortraitZoom::Zoom() const {
  if (!Screen::IsUpright() || !panel_ || panel_->Size().x <= 0) return 1;
  const Rect extent = Extent(*panel_);
  const Vec2 reach = glm::max(glm::abs(extent.min), glm::abs(extent.max));
  const Vec2 room = Screen::CanvasSize() / 2.f - kMargin;
  return std::clamp(std::min(room.x / reach.x, room.y / reach.y), 1.f, kMostZoom);
}

void PortraitZoom::OnEnable() {
  Fit();
}

void PortraitZoom::LateUpdate() {
  Fit();
}

void PortraitZoom::Fit() {
  const float zoom = Zoom();
  Object().SetPlace(Place::At({0, 0}, Screen::CanvasSize() / zoom));
  Object().scale = Vec2(zoom);
}

}  // namespace lunora::inline foundation
