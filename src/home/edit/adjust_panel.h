#pragma once

#include <string>

#include "foundation/kit/my_button.h"
#include "foundation/player/user_furniture.h"

namespace lunora::home {

class MenuManager;

/// The controls that take the main menu's place in the two edit modes. It shows what it is told;
/// its buttons lead to `MenuManager`.
class AdjustPanel : public Component {
 public:
  /// The controls of adjust mode, and those of expand mode.
  Ref<GameObject> adjustFurnBG, expandBg;
  /// The confirm button of each.
  Ref<MyButton> buttonConfirmAdjustFurn, adjustConfirmButton;
  Ref<MyButton> rotationTempFurnButton;
  Ref<GameObject> listFurnColorTransform;
  Ref<Label> furnName, hint, expandPrice, expandSize;

  void ShowAdjusting(const FurnitureOOP& entry);
  void ShowExpanding(int price, glm::ivec2 newSize);
  void SetButonConfirmAvailable(bool value);
  /// Says whether the piece can be put down where it is.
  void ShowFit(bool fits);
  /// Lists a swatch for each colour of `piece`.
  void LoadListFurnColorInAdjustFurnUI(const UserFurnitureOOP& piece);

 private:
  void Show(bool expanding);

  bool hangsOnWall_ = false;
};

/// Adds the panel, hidden, to `menu`'s canvas.
AdjustPanel& BuildAdjustPanel(MenuManager& menu);

}  // namespace lunora::home
