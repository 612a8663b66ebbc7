#pragma once

#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/player/user_furniture.h"

namespace lunora::home {

/// The stored copies of one piece of furniture. Its object is named after the piece's id.
class FurnInventoryItem : public Component {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/Rows/FurnInventoryItem";

  Ref<Image> _furnImage;
  Ref<Label> _furnQuantityTxt;
  Ref<Label> _furnSizeTxt;
  /// The whole card.
  Ref<Button> button;

  /// Starts the count at one, with the copy that a tap will place.
  void SetData(UserFurniturePtr userFurnData);
  void IncreaseOneQuantity();

  /// Hands the piece to the player's finger. Wallpaper needs no placing, only a yes.
  void PlaceThisFurn();
  void OnConfirmYesNoCallback(bool confirmed);

  void UnplaceThisFurn();

 private:
  UserFurniturePtr userFurnData_;
  int quantity_ = 0;
};

void BuildFurnInventoryItem(GameObject& object);

}  // namespace lunora::home
