#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "foundation/config/furniture.h"
#include "foundation/popups/popups.h"
#include "home/shop/shop_furn_item.h"

namespace lunora::home {

/// The shop. Its middle section sells the catalogue's furniture for gold, by category; the other
/// two hold the store's gold packs and offers.
class PopupShop : public Popup<PopupShop> {
 public:
  static constexpr PopupTemplate kTemplate{"Prefabs/Popups/PopupShop", PopupCanvas::Three};
  static constexpr int kFurnitureSection = 1;

  /// One of the shop's sections, with the parts of the button that leads to it.
  struct Section {
    Ref<GameObject> content;
    Ref<GameObject> activeImage;
    Ref<Label> title;
  };

  std::vector<Section> sections;
  TextStyle activeTitleStyle;
  TextStyle inactiveTitleStyle;
  int currentTabIndex = kFurnitureSection;

  Ref<GameObject> shopTabContainTransform;
  Ref<ScrollView> furnList;
  Ref<Button> closeButton;

  /// The furniture of one category that gold buys, in the shelf's order.
  static std::vector<FurniturePtr> OnSale(FurnitureType type);

  /// During the tutorial only beds are on offer.
  void InitUI();
  void Appear() override;
  void Disappear(Action onClose = {}) override;

  /// Shows the section at `index`.
  void OnShopTabClicked(int index);

  /// Lists one category of furniture.
  void OnShopFurnTabItemClicked(FurnitureType type);

 private:
  void SetupTabs(bool locked);
  void ShowAllFurnituresByType(FurnitureType type);

  bool isSetupTabFurn_ = false;
  std::vector<Ref<ShopFurnItem>> listFurnItem_;
};

void BuildPopupShop(GameObject& object);

}  // namespace lunora::home
