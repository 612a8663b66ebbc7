#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/config/furniture.h"
#include "foundation/lists/count_input.h"
#include "foundation/popups/popups.h"

namespace lunora::home {

/// Asks how many of one piece of furniture the player wants, and sells them.
class PopupBuy : public Popup<PopupBuy> {
 public:
  static constexpr PopupTemplate kTemplate{"Prefabs/Popups/PopupBuy", PopupCanvas::Four};
  static constexpr char kNotEnoughGold[] = "Not enough gold to buy this furniture";

  Ref<Label> titleText;
  Ref<CountInput> countInput;
  Ref<Button> confirmBtn;
  Ref<Label> confirmText;
  Ref<Image> _furnImage;
  /// Covers the button's face while the player cannot pay.
  Ref<GameObject> disabledImage;

  void InitUI(FurniturePtr furnitureSo);
  void OnChangeCount(int value);
  void OnBuy();

 private:
  int64_t PriceOf(int count) const;
  bool CanPay(int count) const;

  FurniturePtr furnData_;
};

void BuildPopupBuy(GameObject& object);

}  // namespace lunora::home
