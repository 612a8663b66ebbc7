#pragma once

#include <vector>

#include "foundation/frame/singleton.h"
#include "home/room/interior.h"

namespace lunora::home {

/// Picks furniture by touch: holding a finger on a piece starts adjusting it, and while one is
/// being adjusted a tap on another switches to that.
class TouchManager : public Singleton<TouchManager> {
 public:
  static constexpr std::string_view PickupFurnPrefab = "Prefabs/Room/PickupFurn";

  float requiredHoldTime = 0.5f;
  /// Adjust mode holds a piece.
  bool IsHoldingFurniture = false;
  /// Cleared while a popup is open.
  bool IsAllowAdjustFurn = true;

  bool CheckAvailableQuickAdjustFurnTouched() const;
  bool CheckAvailableToHoldAndAdjustFurn() const;
  /// Shows the arrow that says a hold has begun.
  void SpawnArrowPickupFurn(Vec2 screenPoint);
  void HideArrowPickupFurn();

 private:
  void Update() override;
  bool IsFreshTouch() const;
  void SwitchFurniture();
  void BeginHold();
  void FinishHold();

  Ref<GameObject> currentPickupPrefab_;
  /// The piece under a hold that is running. Not its object, which a rebuild would recycle.
  UserFurniturePtr held_;
  double clickTime_ = 0;
};

void BuildPickupArrow(GameObject& object);

}  // namespace lunora::home
