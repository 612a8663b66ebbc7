/*
 * Builds the offer popup's widgets and hands them to PopupOffer and OfferItem, which fill them
 * later. A part gets its place for a wide window when it is made, and many get a second one for a
 * tall window through UprightLayout. Some parts also trade places at Halloween: the night card and
 * the room picture are enabled, while the usual picture and the name are disabled.
 */
#include "engine/resources/resources.h"
#include "foundation/kit/upright_layout.h"
#include "foundation/kit/window.h"
#include "meta/offers/offer_item.h"
#include "meta/offers/offer_widgets.h"
#include "meta/offers/popup_offer.h"

namespace lunora::meta {

void BuildPopupOffer(GameObject& object) {
  auto& popup = object.Add<PopupOffer>();
  GameObject& panel = Kit::WindowPopup(popup, "Special offer", {1280, 800}).panel;
  // In a window taller than wide the picture stands over the name, the rewards and the price.
  auto& upright = object.Add<UprightLayout>();
  upright.Add(panel, Place::At(panel.position, {920, 1320}));

  GameObject& card =
      Kit::Picture(panel, "offerItem", "Store/card_offer", Place::At({0, -24}, {1170, 640}))
          .Object();
  // Upright, the parts are stacked by their middles: picture 300, heading 50, gold -45, slots
  // -200, button -420. The gaps are narrow: the heading ends at 50 - 40 = 10 and the gold line
  // begins at -45 + 42 = -3, so moving one part means checking its neighbours.
  upright.Add(card, Place::At({0, -24}, {820, 1160}));
  GameObject& night = Kit::Picture(card, "night", "Store/card_halloween", Place::Fill()).Object();
  night.SetActive(false);
  AtHalloween(night, ThemeableComponent::kEnable);

  GameObject& picture = card.AddChild("picture", Place::At({-305, 10}));
  upright.Add(picture, Place::At({0, 300}));
  // Set on the parent, so the rays and the icon go together and leave their spot to the room
  // picture.
  AtHalloween(picture, ThemeableComponent::kDisable);
  Kit::Rays(picture, "rays", Place::At({0, 0}, {540, 540}));
  popup.offerIcon = Kit::Picture(picture, "offerIcon", "", Place::At({0, 0}, {400, 400}));
  popup.offerHeart = Resources::LoadSprite("Store/offer_hearts");
  popup.offerCoin = Resources::LoadSprite("Store/halloween.offer");
  Tweens::Scale(popup.offerIcon->Object(), 1.07f, 0.9f).With(Ease::InOutSine).PingPong();
  AddRoomPicture(card, Place::At({-290, 5}, {510, 370}));
  // AddRoomPicture returns nothing, so its object is fetched by name. The result is dereferenced
  // at once, which means the name here and the one in AddRoomPicture must change together.
  upright.Add(*card.FindChild("SetPreview"), Place::At({0, 300}, {510, 370}));

  // The decoration bundle is headed by its plan's name, any other by the store's.
  const Place heading = Place::At({270, 225}, {540, 80});
  const Place uprightHeading = Place::At({0, 50}, {700, 80});
  popup.title = Kit::Text(card, "title", "", heading, Lettering::Outlined(60));
  upright.Add(popup.title->Object(), uprightHeading);

  auto& item = card.Add<OfferItem>();
  popup.offerItem = item;
  // Shares its place with the title, so only one of them may show a text at a time. PopupOffer
  // fills the title just for the decoration bundle, and the theme disables this label.
  Label& name = Kit::Text(card, "name", "", heading, Lettering::Outlined(60));
  AtHalloween(name.Object(), ThemeableComponent::kDisable);
  upright.Add(name.Object(), uprightHeading);
  item.gold = Kit::Text(card, "gold", "", Place::At({270, 130}, {540, 84}),
                        Lettering::Outlined(64).Colored(Palette::Gold));
  upright.Add(item.gold->Object(), Place::At({0, -45}, {540, 84}));
  AddRewardSlots(item, {270, -15});
  GameObject& slots = *card.FindChild("rewardItems");
  // Moves the row but passes its own size on, so the width that the four tiles need is kept.
  upright.Add(slots, Place::At({0, -200}, slots.size));
  // Lies nearly where the slots are, which works because the heart offer's items get no slots.
  popup.heartCaption =
      Kit::Text(card, "heartCaption", "Play as much as you like without losing a life!",
                Place::At({270, -10}, {500, 170}), Lettering::Outlined(44).Wrapped())
          .Object();
  upright.Add(*popup.heartCaption, Place::At({0, -190}, {700, 170}));
  item.iapItem = AddBuyButton(card, "OnPurchaseClicked", Place::At({270, -200}, {400, 140}));
  upright.Add(item.iapItem->Object(), Place::At({0, -420}, {400, 140}));
  item.iapItem->name = name;

  Kit::CloseButton(panel).onClick.Connect(popup, PopupOffer::Hide);
  popup.overlays = AddOfferOverlays(panel);
  // Comes last, once all the upright places above have been registered.
  upright.Apply();
}

}  // namespace lunora::meta
