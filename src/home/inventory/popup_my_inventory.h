#pragma once

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "foundation/config/furniture.h"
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

  void InitUI();
  void OnTabItemClicked(FurnitureType type);
  void ExpandRoom();

 private:
  void Awake() override;
};

void BuildPopupMyInventory(GameObject& object);

}  // namespace lunora::home
