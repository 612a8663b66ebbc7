/*
 * Fits the main camera to the board and keeps the layout that goes with it. The map and game
 * events start IEFit, which waits for the level and its squares, measures the spread of the pieces
 * and calls Fit. From then on Update repeats Fit when the screen size changes, using the stored
 * spread.
 */
#include "match3/scene/aspect_camera.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "match3/board/item.h"
#include "match3/level/level_camera.h"
#include "match3/level/level_events.h"
#include "match3/level/level_manager.h"

namespace lunora::match3 {
namespace {

constexpr float kZoom = 1.5f;
constexpr float kSmallestHalfView = 4;
constexpr float kSideMargin = 1.5f;
constexpr float kTopMargin = 4.5f;
constexpr float kMapWidth = 8;

Vec2 ExtentOf(const std::vector<Item*>& pieces) {
  // The list must not be empty. The spread runs between the positions of the pieces, not their
  // outer edges, so a single piece gives 0.
  Rect bounds{pieces.front()->WorldPosition(), pieces.front()->WorldPosition()};
  for (const Item* piece : pieces) {
    bounds = bounds.Union({piece->WorldPosition(), piece->WorldPosition()});
  }
  return bounds.Size();
}

}  // namespace

float FittedCameraSize(Vec2 extent, Vec2 screen) {
  // Turns the width into a half-height through the screen's shape. For an extent of 8 x 8 on 1000
  // x 2000 pixels, this gives 8 + 1.5 = 9.5 against 8.5 for the height, and the result is 9.5 /
  // 1.5, about 6.33.
  const float forWidth = extent.x * screen.y / screen.x / 2 + kSideMargin;
  const float forHeight = extent.y / 2 + kTopMargin;
  return std::max({forWidth, forHeight, kSmallestHalfView}) / kZoom;
}

const std::optional<LevelLayout>& AspectCamera::Layout() {
  static const std::optional<LevelLayout> kNone;
  const Ref<Camera> camera = Camera::Main();
  const AspectCamera* fitter = camera ? camera->Object().Get<AspectCamera>() : nullptr;
  return fitter ? fitter->layout_ : kNone;
}

void AspectCamera::OnEnable() {
  auto& events = Service<LevelEvents>();
  for (Signal<>* event : {&events.OnMapState, &events.OnEnterGame}) {
    subscriptions_.push_back(event->Connect([this] { UpdateAspect(); }));
  }
}

void AspectCamera::Update() {
  // Without a layout there is no measured board to fit, so a resize on the map changes nothing
  // here.
  if (layout_ && Screen::Size() != fittedScreen_) Fit();
}

Routine AspectCamera::IEFit() {
  // Dropping the old layout first keeps Update from fitting to the previous board while this
  // routine waits.
  layout_.reset();
  while (!LevelManager::Instance()) co_await NextFrame();
  const LevelManager& level = LevelManager::THIS();
  if (level.gameStatus() == GameState::Map) {
    Camera::Main()->size = kMapWidth / Screen::Aspect() / 2 / kZoom;
    co_return;
  }

  while (!level.board.GetSquare({0, 0})) co_await NextFrame();
  const std::vector<Item*> pieces = level.board.GetItems();
  if (pieces.empty()) co_return;
  extent_ = ExtentOf(pieces);
  Fit();
}

void AspectCamera::Fit() {
  // Remembering the size fitted to is what stops Update from fitting again in every frame.
  fittedScreen_ = Screen::Size();
  const float beside = std::max(extent_.x, extent_.y) > fitsAlready
                           ? FittedCameraSize(extent_, fittedScreen_)
                           : LevelCameraSize();
  layout_ = LayOutLevel(Screen::CanvasSize(), LaidOutBoard(LevelManager::THIS()), beside);
  Camera& camera = *Camera::Main();
  camera.size = layout_->cameraSize;
  camera.Object().position = layout_->camera;
}

}  // namespace lunora::match3
