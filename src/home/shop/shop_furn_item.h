#pragma once

#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/config/furniture.h"

namespace lunora::home {

/// One piece of furniture on the shop's shelf. Its object is named after the piece's id.
class ShopFurnItem : public Component {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/Rows/ShopFurnItem";

  Ref<Image> _furnImage;
  Ref<Label> _furnNameTxt;
  Ref<Label> _furnSizeTxt;
  /// The whole card.
  Ref<Button> _actionButton;
  Ref<Label> _actionButtonText;
  /// Its chapter's pictures have not been loaded.
  bool isLocked = false;

  void SetData(FurniturePtr furnData);
  void OnBuyClicked();

  /// Grants the rewards that are pending.
  void OnFxCollectComplete();

 private:
  FurniturePtr furnData_;
};

void BuildShopFurnItem(GameObject& object);

}  // namespace lunora::home
