/*
 * Turns pointer input into picking up furniture. With a piece under adjustment, a fresh touch goes
 * straight to SwitchFurniture; with none, it begins a hold, which FinishHold completes once the
 * finger has stayed down for requiredHoldTime. Both paths end in PickUp, which hands the piece to
 * MenuManager and the dragging to GridSystemManager. Between frames the running hold lives in
 * held_ and clickTime_, and a release clears it.
 */
#include "home/edit/touch_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "foundation/frame/game_statics.h"
#include "home/camera/camera_controller.h"
#include "home/menu/menu_manager.h"
#include "home/room/grid_system_manager.h"
#include "home/room/room_sorting.h"

namespace lunora::home {
namespace {

/// Clear of the finger.
constexpr Vec2 kArrowOffset{0, 2};
constexpr float kArrowPopSeconds = 0.25f;

/// The furniture under the finger: the highest layer first, and within a layer the frontmost.
std::vector<Interior*> PickOrder(unsigned layers) {
  const Vec2 point = Camera::Main()->ScreenToWorld(Input::PointerPosition());
  std::vector<Interior*> hits;
  for (const Collider* collider : Collider::At(point, layers)) {
    // The collider may belong to a part of the piece, so its Interior is looked for up the
    // parents. A collider without one is no furniture and is skipped.
    if (auto* interior = collider->Object().GetInParents<Interior>()) hits.push_back(interior);
  }
  // Pairs compare by layer, then by sorting order, greatest first: (3, 5) comes before (3, 2), and
  // both before (2, 9). Being stable, the sort leaves equal pieces in the order that the colliders
  // came in.
  std::ranges::stable_sort(hits, std::greater(), [](const Interior* interior) {
    return std::pair(interior->Layer(), interior->spriteFurniture->sorting->order);
  });
  return hits;
}

std::string NameOf(const UserFurniturePtr& piece) {
  return piece->FurnData()->furnName;
}

/// Takes the piece by value: starting to adjust it recycles the object that showed it.
void PickUp(UserFurniturePtr piece) {
  GridSystemManager::Instance()->IsAllowMoveTempFurn = false;
  MenuManager::Instance()->StartAdjustFurnitureSelected(std::move(piece));
  GridSystemManager::Instance()->DragWithPointer();
}

}  // namespace

bool TouchManager::IsFreshTouch() const {
  return IsAllowAdjustFurn && Input::PointerDown() && !CameraController::Instance()->isPaning;
}

// The flag and tempInterior have to agree. If just one of them is set, neither this check nor the
// one for a hold passes, and touches pick nothing.
bool TouchManager::CheckAvailableQuickAdjustFurnTouched() const {
  return IsFreshTouch() && IsHoldingFurniture && GridSystemManager::Instance()->tempInterior;
}

bool TouchManager::CheckAvailableToHoldAndAdjustFurn() const {
  return IsFreshTouch() && !IsHoldingFurniture && !GridSystemManager::Instance()->tempInterior;
}

void TouchManager::Update() {
  if (MenuManager::Instance()->IsOnExpand()) return;
  if (CheckAvailableQuickAdjustFurnTouched() && !Input::PointerOverUi()) SwitchFurniture();
  if (CheckAvailableToHoldAndAdjustFurn() && !Input::PointerOverUi()) BeginHold();
  // The release is handled before the hold is timed, so a finger lifted in the very frame that the
  // time runs out picks up nothing.
  if (Input::PointerUp()) {
    HideArrowPickupFurn();
    held_ = nullptr;
  }
  // With the default of 0.5 seconds, a hold begun at 10.0 finishes in the first frame at or after
  // 10.5.
  if (IsAllowAdjustFurn && !IsHoldingFurniture && held_ &&
      Time::Now() - clickTime_ >= requiredHoldTime) {
    FinishHold();
  }
}

void TouchManager::SwitchFurniture() {
  const std::vector<Interior*> hits = PickOrder(GameStatics::LAYER_FURNITURES);
  for (const Interior* hit : hits) Log::Info("=== After  Hit : {}", NameOf(hit->UserInteriorData));
  // A touch on the piece that is being adjusted drags that, whatever else lies under it.
  if (std::ranges::count(hits, GridSystemManager::Instance()->tempInterior.Get()) > 0) return;
  // Only the frontmost hit counts here: if it cannot be moved, a movable piece behind it is not
  // taken instead.
  if (hits.empty() || !IsMovable(hits.front()->Layer())) return;

  Log::Info("=== Start New Furn : {}", NameOf(hits.front()->UserInteriorData));
  PickUp(hits.front()->UserInteriorData);
}

void TouchManager::BeginHold() {
  for (const Interior* hit : PickOrder(Collider::kAllLayers)) {
    Log::Info("Name Collider : {}", NameOf(hit->UserInteriorData));
    // Unlike a switch, a hold looks past what cannot be moved, to the first movable piece beneath.
    if (!IsMovable(hit->Layer())) continue;
    held_ = hit->UserInteriorData;
    clickTime_ = Time::Now();
    SpawnArrowPickupFurn(Input::PointerPosition());
    return;
  }
}

void TouchManager::FinishHold() {
  HideArrowPickupFurn();
  IsHoldingFurniture = true;
  Log::Info("Đã nhấn và giữ chuột trong vòng 2 giây trở lên trên đối tượng có Collider : {}",
            NameOf(held_));
  // Emptying held_ as it is handed over keeps one hold from finishing twice, even if
  // IsHoldingFurniture is cleared while the finger is still down.
  PickUp(std::exchange(held_, nullptr));
}

void TouchManager::SpawnArrowPickupFurn(Vec2 screenPoint) {
  if (!currentPickupPrefab_) currentPickupPrefab_ = Instantiate(PickupFurnPrefab, Scenes::Root());
  GameObject& arrow = *currentPickupPrefab_;
  arrow.SetActive(true);
  arrow.position = Camera::Main()->ScreenToWorld(screenPoint) + kArrowOffset;
  arrow.scale = Vec2(0);
  // The arrow object is reused, so a pop from the previous hold may still be running and would
  // drive the scale along with the new one.
  Tweens::Cancel(arrow);
  Tweens::Scale(arrow, 1, kArrowPopSeconds).With(Ease::OutBack);
}

void TouchManager::HideArrowPickupFurn() {
  if (currentPickupPrefab_) currentPickupPrefab_->SetActive(false);
}

void BuildPickupArrow(GameObject& object) {
  GameObject& picture = object.AddChild("Arrow", Place::At({0, -0.7f}));
  picture.Add<SpriteRenderer>(Resources::LoadSprite("Palettes/Room/pickup_arrow"),
                              RoomSorting::kPickupArrow);
  Tweens::Move(picture, {0, -0.45f}, 0.2f).With(Ease::InOutSine).PingPong();
}

}  // namespace lunora::home
