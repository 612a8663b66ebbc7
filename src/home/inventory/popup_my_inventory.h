#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "foundation/config/furniture.h"
#include "foundation/player/user_furniture.h"
#include "foundation/popups/popups.h"

namespace lunora::home {

/// The storage: the furniture that the player owns and has not placed, by category. It also leads
/// to enlarging the room.
class PopupMyInventory : public Popup<PopupMyInventory> {
 public:
  static constexpr PopupTemplate kTemplate{"Prefabs/Popups/PopupMyInventory", PopupCanvas::Four};

  Ref<Button> closeButton;
  Ref<GameObject> tabContainTransform;
  Ref<GameObject> expandBtn;
  Ref<ScrollView> furnList;
  /// Shown in place of an empty list.
  Ref<GameObject> noItem;

  /// The pieces of one category that it lists, in the shelf's order.
  static std::vector<UserFurniturePtr> Stored(FurnitureType type);

  void InitUI();
  void OnTabItemClicked(FurnitureType type);
  void ExpandRoom();

 private:
  void Awake() override;
};

void BuildPopupMyInventory(GameObject& object);

}  // namespace lunora::home
