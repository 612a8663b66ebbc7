#pragma once

#include "engine/ui/scroll_view.h"
#include "foundation/popups/popups.h"

namespace lunora::home {

/// The whole catalogue on one shelf, as far as its icons are loaded, whatever the prices.
class PopupShopFurniture : public Popup<PopupShopFurniture> {
 public:
  static constexpr PopupTemplate kTemplate{"Prefabs/Popups/PopupShopFurniture", PopupCanvas::Three};

  Ref<ScrollView> furnList;

  void InitUI();
};

void BuildPopupShopFurniture(GameObject& object);

}  // namespace lunora::home
