/*
 * A furniture card that shows a piece's name, size, picture and price, and opens PopupBuy when it
 * is tapped and the piece can be bought. SetData may run again and again on one card, so it
 * overwrites what depends on the piece. BuildShopFurnItem lays out the card and connects its
 * button.
 */
#include "home/shop/shop_furn_item.h"

#include "engine/core/log.h"
#include "foundation/frame/sprite_asset.h"
#include "foundation/kit/kit.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/popups/toast.h"
#include "home/edit/expansion_request.h"
#include "home/shop/furniture_display.h"
#include "home/shop/popup_buy.h"
#include "home/shop/shelf_view.h"

namespace lunora::home {

void ShopFurnItem::SetData(FurniturePtr furnData) {
  furnData_ = std::move(furnData);
  Object().name = furnData_->id;
  _furnNameTxt->text = furnData_->furnName;
  _actionButtonText->text =
      fmt::format(R"({0} <size=50><sprite name="{1}">)", furnData_->costGold, SpriteAsset::COIN);
  _furnSizeTxt->text = SizeText(*furnData_);
  _furnImage->sprite = IconOrLock(furnData_->id);
  // Settled at this moment: an icon loaded later unlocks the card only at the next SetData.
  isLocked = !HasIcon(furnData_->id);
}

void ShopFurnItem::OnBuyClicked() {
  Log::Info("Shop Furn Item buy clicked : {}", furnData_->furnName);
  // Gold is checked first, so a locked piece that is also too dear gets the gold message. The
  // check is for a single piece; PopupBuy checks the chosen count.
  if (SpendableGold() < furnData_->costGold) {
    Toast::Show(PopupBuy::kNotEnoughGold);
  } else if (isLocked) {
    Toast::Show("Unlock later chapter to buy this furniture");
  } else {
    PopupBuy::Show(furnData_);
  }
}

void ShopFurnItem::OnFxCollectComplete() {
  UserDataManager::Instance()->DoAddListRewardItemToUserData();
}

void BuildShopFurnItem(GameObject& object) {
  auto& row = object.Add<ShopFurnItem>();
  const FurnitureCard card = MakeFurnitureCard(object, 408);
  row._actionButton = card.button;
  row._furnImage = card.picture;
  row._furnSizeTxt = card.size;
  card.button.onClick.Connect(row, &ShopFurnItem::OnBuyClicked);

  row._furnNameTxt =
      Kit::Text(object, "_furnNameTxt", "", Place::Pinned(Anchor::Bottom, {0, 152}, {244, 78}),
                Lettering::Ink(30).Wrapped());
  // The name comes from the catalogue and is shown as written, while the price text relies on its
  // tags.
  row._furnNameTxt->richText = false;
  // This is only a picture of a button: the tap is taken by the one on the card itself.
  GameObject& price = Kit::Picture(object, "price", "UI/button_green",
                                   Place::Pinned(Anchor::Bottom, {0, 66}, {228, 94}))
                          .Object();
  row._actionButtonText = Kit::Text(price, "_actionButtonText", "", Place::Fill({16, 0, 16, 16}),
                                    Lettering::Outlined(42, Palette::DarkGreen));
}

}  // namespace lunora::home
