/*
 * Turns the pointer into swaps, taps and booster use. Each Update may run Press, Drag and Release
 * in that order, and dragThis_ links them: Press sets it to the piece under the finger, and it is
 * empty when no gesture is under way. A drag past the threshold starts a swap, and a short press
 * without one fires a special.
 */
#include "match3/turn/board_input.h"

#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "foundation/frame/settings.h"
#include "match3/board/item.h"
#include "match3/boosters/booster_control.h"
#include "match3/level/level_debugger.h"
#include "match3/level/level_events.h"
#include "match3/level/level_manager.h"
#include "match3/turn/switching.h"
#include "match3/turn/turn_loop.h"

namespace lunora::match3 {
namespace {

/// How far a finger must go, in world units, before it is a drag.
constexpr float kDragThreshold = 0.1f;
constexpr double kLongestTap = 1;

Vec2 GetMousePosition() {
  return Camera::Main()->ScreenToWorld(Input::PointerPosition());
}

Item* PieceAt(Vec2 world) {
  for (const Collider* collider : Collider::At(world)) {
    if (Item* item = collider->Object().Get<Item>()) return item;
  }
  return nullptr;
}

bool TakesGestures() {
  const LevelManager& level = LevelManager::THIS();
  return level.IsPlaying() && !level.turn->DragBlocked();
}

}  // namespace

void BoardInput::Update() {
  LevelManager& level = LevelManager::THIS();
  if (Service<Settings>().debugKeys) LevelDebugger::HandleKeys(level);
  if (Input::KeyUp(Key::Back)) level.ShowPauseMenu();

  if (Input::PointerDown() && level.IsPlaying()) Press();
  // A finger may still be down when a reshuffle begins or the time runs out.
  if (!TakesGestures()) ResetDrag();
  // Drag comes first, so a quick flick that ends in this frame still counts as a swipe. It clears
  // dragThis_ once it has acted, which keeps Release from taking the same gesture for a tap.
  if (dragThis_) Drag();
  if (dragThis_ && !Input::PointerHeld()) Release();
}

void BoardInput::Press() {
  Service<LevelEvents>().OnStartPlay();
  if (!TakesGestures() || Input::PointerOverUi()) return;
  mousePos_ = GetMousePosition();
  Item* item = PieceAt(mousePos_);
  // The booster is tried before CanGoOut, so it also gets its chance at a piece that cannot leave
  // its square.
  if (!item || LevelManager::THIS().boosters->UseOn(*item) || !item->square->CanGoOut()) return;
  dragThis_ = item;
  pressedAt_ = Time::Now();
}

void BoardInput::Drag() {
  const Vec2 moved = GetMousePosition() - mousePos_;
  if (glm::length(moved) <= kDragThreshold) return;
  const Vec2 extent = glm::abs(moved);
  // The longer axis decides. A move of exactly equal extents swaps nothing, yet still ends the
  // gesture.
  if (extent.x > extent.y) SwitchDirection(moved.x < 0 ? kLeft : kRight);
  if (extent.x < extent.y) SwitchDirection(moved.y < 0 ? kBottom : kTop);
  ResetDrag();
}

void BoardInput::SwitchDirection(GridPos switchDirection) {
  LevelManager& level = LevelManager::THIS();
  Item* switchItem = level.board.GetItem(dragThis_->square->pos + switchDirection);
  if (!switchItem || !switchItem->square->CanGoOut()) return;
  level.turn->WaitFor(StartRoutine(Switching(dragThis_, switchItem)));
}

void BoardInput::Release() {
  LevelManager& level = LevelManager::THIS();
  // Taken before ResetDrag, which lets go of dragThis_.
  Item& tapped = *dragThis_;
  ResetDrag();
  if (Time::Now() - pressedAt_ >= kLongestTap) return;
  if (!FiresOnTap(tapped.currentType) || level.Limit <= 0) return;
  // Input is blocked before the move is counted and the piece destroyed, so no second gesture can
  // start during this turn's opening steps.
  level.turn->SetDragBlocked(true);
  level.CountMove();
  tapped.DestroyItem();
  level.turn->FindMatches();
}

}  // namespace lunora::match3
