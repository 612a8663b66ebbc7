#include "match3/hud/screen_placement.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "match3/level/level_manager.h"

namespace lunora::match3 {
namespace {

/// Narrower boards leave the columns where this one has them, so they stay put from level to level.
constexpr int kUsualColumns = 9;
constexpr float kFrameWidth = 0.25f;
constexpr float kFarthestFromBoard = 300;
/// The least room kept clear between a column and the board, and between it and the screen's edge.
constexpr float kClearance = 40;

}  // namespace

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

GameObject& SideColumn::Create(GameObject& canvas, std::string name, Side side) {
  const Place place = Place::At({0, 0}, {kWidth, Screen::kReferenceSize.y});
  return canvas.AddChild(std::move(name), place).Add<SideColumn>(side).Object();
}

void SideColumn::Update() {
  const LevelManager& level = LevelManager::THIS();
  const int columns = std::max(level.levelSquaresFile.maxCols, kUsualColumns);
  const float boardEdge = static_cast<float>(columns) * level.squareWidth / 2 + kFrameWidth;
  const Vec2 half = Screen::CanvasSize() / 2.f;
  const float inner = boardEdge * half.y / Camera::Main()->size;
  const float room = half.x - inner;
  // On a squarish screen the board leaves too little room, so the column shrinks into it rather
  // than touch the edge or the board.
  Object().scale = Vec2(std::min(1.f, room / (kWidth + 2 * kClearance)));
  Object().position.x =
      (inner + std::min(room / 2, kFarthestFromBoard)) * static_cast<float>(side_);
}

}  // namespace lunora::match3
