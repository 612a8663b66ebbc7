/*
 * Shows the player how to place a piece of furniture: a hand drags from the piece to the middle of
 * the floor until the confirm button can be pressed, then a finger points at that button.
 * Switching the object on and off is the whole control: it restarts the drag and locks or frees
 * the panel's other two buttons. Update picks the hint anew each frame.
 */
#include "tutorial/flow/placing_guide.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/math/ease.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "foundation/player/user_data_manager.h"
#include "home/edit/adjust_panel.h"
#include "home/room/grid_system_manager.h"
#include "tutorial/overlay/finger.h"

namespace lunora::tutorial {
namespace {

/// The hand fades in on the piece, drags, and fades out on the floor.
constexpr float kFadeSeconds = 0.35f;
constexpr float kDragSeconds = 1.1f;
// One round takes 0.35 + 1.1 + 0.35 = 1.8 seconds.
constexpr float kRoundSeconds = kDragSeconds + 2 * kFadeSeconds;
/// From a piece's front corner up to its body, in the world.
constexpr Vec2 kGrip{0, 1.2f};

// The room's cells run to negative indices, so a floor of 10 by 8 has its middle at cell (-5, -4).
Vec2 FloorCentre() {
  const UserDataManager& player = *UserDataManager::Instance();
  return home::kRoomGrid.CellToWorld({-player.FloorLength() / 2, -player.FloorWidth() / 2, 0});
}

}  // namespace

PlacingGuide& PlacingGuide::Create(GameObject& canvas, home::AdjustPanel& panel) {
  GameObject& object = canvas.AddChild("PlacingGuide", Place::Fill());
  // Switched off before the component is added, because OnEnable needs the hand and the panel that
  // are set below.
  object.SetActive(false);
  auto& guide = object.Add<PlacingGuide>();
  guide.panel_ = panel;
  guide.draggingHand_ = AddHand(object);
  guide.finger_ = Finger::Create(object, "finger");
  return guide;
}

void PlacingGuide::OnEnable() {
  dragBeganAt_ = Time::Now();
  draggingHand_->opacity = 0;
  AllowPuttingAway(false);
}

void PlacingGuide::OnDisable() {
  AllowPuttingAway(true);
}

// Cancelling and storing do nothing during the tutorial, and their buttons should say so.
void PlacingGuide::AllowPuttingAway(bool allowed) {
  // The panel may already be gone when the guide is disabled.
  if (!panel_) return;
  for (const char* name : {"CancelAdjustFurn", "RemoveAdjustFurn"})
    panel_->adjustFurnBG->FindChild(name)->Get<Button>()->interactable = allowed;
}

void PlacingGuide::Update() {
  const Ref<home::Interior> piece = home::GridSystemManager::Instance()->tempInterior;
  Button& confirm = *panel_->buttonConfirmAdjustFurn;
  // Both hints hide while the player is touching the screen or carries no piece.
  const bool isIdle = piece && !Input::PointerHeld();
  finger_->Object().SetActive(isIdle && confirm.interactable);
  if (finger_->Object().IsActiveSelf()) finger_->PointAt(confirm.Object(), /*isTargetRight=*/true);

  draggingHand_->SetActive(isIdle && !confirm.interactable);
  if (!draggingHand_->IsActiveSelf()) {
    // Held at the present while hidden, so that the hand comes back at the start of its round.
    dragBeganAt_ = Time::Now();
    return;
  }
  const float time = std::fmod(static_cast<float>(Time::Now() - dragBeganAt_), kRoundSeconds);
  // The hand rests on the piece for the first 0.35 seconds and on the floor for the last: at 0.9
  // seconds it is (0.9 - 0.35) / 1.1 = half way.
  const float way =
      Eased(Ease::InOutSine, std::clamp((time - kFadeSeconds) / kDragSeconds, 0.f, 1.f));
  const Vec2 point = glm::mix(piece->Object().WorldPosition() + kGrip, FloorCentre(), way);
  draggingHand_->SetScreenPosition(Camera::Main()->WorldToScreen(point));
  // The nearer end of the round sets the opacity: 0.175 seconds from either end gives 0.5, and
  // from 0.35 on it stays at 1.
  draggingHand_->opacity = std::min(std::min(time, kRoundSeconds - time) / kFadeSeconds, 1.f);
}

}  // namespace lunora::tutorial
