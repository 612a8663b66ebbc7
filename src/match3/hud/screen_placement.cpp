/*
 * Places level UI to suit the screen. Three of the components read the shared
 * `AspectCamera::Layout()` on each update and set scale and position outright from it, so a
 * changed layout shows at the next update and nothing accumulates. Until there is a layout, the
 * pinned ones keep scale 1 and their own place, and a column waits.
 */
#include "match3/hud/screen_placement.h"

#include <utility>

#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "match3/scene/aspect_camera.h"

namespace lunora::match3 {

void KeepUIInScreen::OnEnable() {
  const float screenWidth = Screen::Size().x;
  const float width = Object().ScreenRect().Size().x;
  Vec2 centre = Object().ScreenPosition();
  if (centre.x - width / 2 < 0) {
    centre.x = width / 2;
  } else if (centre.x + width / 2 > screenWidth) {
    centre.x = screenWidth - width / 3;
  }
  Object().SetScreenPosition(centre);
}

void ScaledWithRows::Update() {
  const std::optional<LevelLayout>& layout = AspectCamera::Layout();
  const float scale = layout && layout->stacked ? layout->scale : 1;
  Object().scale = Vec2(scale);
  Object().position = pinned_ * scale;
}

void InPlaceOfBoosters::OnEnable() {
  if (!boosters_) boosters_ = Find::Named(kBoosterColumn);
  Update();
}

void InPlaceOfBoosters::Update() {
  const std::optional<LevelLayout>& layout = AspectCamera::Layout();
  const bool stacked = layout && layout->stacked;
  Object().scale = Vec2(stacked ? layout->scale : 1);
  // The layout measures from the canvas's centre and the object from its bottom edge, hence the
  // half height: on a canvas 2000 high, -800 becomes 200.
  Object().position = stacked ? Vec2(0, layout->boosters.y + Screen::CanvasSize().y / 2) : pinned_;
  if (boosters_) boosters_->opacity = stacked ? 0 : 1;
}

// `Update` no longer runs once the note is hidden, so the boosters have to be made visible again
// here.
void InPlaceOfBoosters::OnDisable() {
  if (boosters_) boosters_->opacity = 1;
}

GameObject& SideColumn::Create(GameObject& canvas, std::string name, Side side) {
  const Place place = Place::At({0, 0}, {kWidth, Screen::kReferenceSize.y});
  return canvas.AddChild(std::move(name), place).Add<SideColumn>(side).Object();
}

void SideColumn::Update() {
  const std::optional<LevelLayout>& layout = AspectCamera::Layout();
  if (!layout) return;
  Object().scale = Vec2(layout->scale);
  Object().position = side_ == Side::Left ? layout->goals : layout->boosters;
  // `stacked_` starts empty, so the first layout calls `arrange` even when it isn't stacked; after
  // that only a change does.
  if (std::exchange(stacked_, layout->stacked) != layout->stacked && arrange) {
    arrange(layout->stacked);
  }
}

}  // namespace lunora::match3
