/*
 * Builds the gold tab: an ad card at the left, a scroll list of one row in the remaining width,
 * and the two components that fill and reshape them. No pack's card is made here. GoldPanel gets a
 * function that adds one to the list, and calls it for its products when it starts.
 */
#include "foundation/kit/controls.h"
#include "meta/offers/gold_panel.h"
#include "meta/offers/gold_panel_shape.h"
#include "meta/offers/offer_widgets.h"
#include "meta/offers/shop_sections.h"
#include "online/store/ads_shop.h"

namespace lunora::meta {
namespace {

const Vec2 kCardSize{258, 660};
const Place kPicturePlace = Place::At({0, 125}, {216, 216});
// This place and the next serve both kinds of card, which are equally high, so amounts and buttons
// line up along the row.
const Place kAmountPlace = Place::At({0, -105}, {230, 70});
const Place kButtonPlace = Place::At({0, -230}, {226, 124});
/// What the ad card takes of the section's width.
constexpr float kAdColumn = 400;

GoldItem& AddGoldItem(GameObject& list, const std::string& productId) {
  GameObject& card =
      Kit::Picture(list, "GoldItem", "UI/card", Place::At({0, 0}, kCardSize)).Object();
  auto& item = card.Add<GoldItem>();
  // The niche, the rays and the picture are added from back to front.
  Kit::Picture(card, "niche", "Store/card_offer", Place::At({0, 130}, {230, 364}));
  Kit::Rays(card, "rays", Place::At(kPicturePlace.position, Vec2(230)));
  item.iconImg = Kit::Picture(card, "iconImg", "", kPicturePlace);
  item.amount = Kit::Text(card, "amount", "", kAmountPlace, Lettering::Ink(48));
  item.iapItem = AddBuyButton(card, productId, kButtonPlace);
  return item;
}

GameObject& AddAdCard(GameObject& section) {
  // The card's centre is 200 from the section's left edge, so at a width of 340 it leaves 30 free
  // on either side of its column.
  GameObject& card =
      Kit::Picture(section, "AdsShop", "Store/card_offer",
                   Place::Pinned(Anchor::Left, {kAdColumn / 2, 0}, {340, kCardSize.y}))
          .Object();
  auto& ads = card.Add<online::AdsShop>();
  Kit::Rays(card, "rays", Place::At({0, 70}, {300, 300}));
  Kit::Picture(card, "gold", "Icons/gold_1", Place::At({0, 70}));
  ads.textRewardLeft = Kit::Text(card, "textRewardLeft", "", Place::At({0, 262}, {280, 56}),
                                 Lettering::Outlined(40));
  ads.amountGold = Kit::Text(card, "amountGold", "", kAmountPlace, Lettering::Outlined(56));
  Kit::TextButton(card, "OnAdsShopRewardsClicked", "<sprite name=\"ad\"> Free", kButtonPlace,
                  Kit::Tone::Orange)
      .onClick.Connect(ads, &online::AdsShop::OnAdsShopRewardsClicked);
  return card;
}

}  // namespace

void BuildGoldPanel(GameObject& section) {
  GameObject& adCard = AddAdCard(section);
  // Between anchors at both edges the width counts relative to the section: one of 1700 gives a
  // list of 1300, shifted by 200 so that it runs from 400 to the right edge.
  const Place listPlace{.position = {kAdColumn / 2, 0},
                        .size = {-kAdColumn, kCardSize.y},
                        .anchorMin = Anchor::Left,
                        .anchorMax = Anchor::Right};
  ScrollView& list =
      Kit::ScrollList(section, "scrollRect", listPlace, LayoutGroup::kOneRow, {12, 0});

  auto& panel = section.Add<GoldPanel>();
  panel.scrollRect = list.Object();
  auto& shape = section.Add<GoldPanelShape>();
  shape.adCard = adCard;
  shape.list = list.Object();
  // The group that arranges the cards sits on the list's content, not on the list object that the
  // shape moves and scales.
  shape.cards = *list.content->Get<LayoutGroup>();
  // GoldPanel calls this after BuildGoldPanel has returned, so it holds the content itself and not
  // the local list. Without the written return type the lambda would return a copy of the item.
  panel.offerSample = [content = list.content](const std::string& productId) -> GoldItem& {
    return AddGoldItem(*content, productId);
  };
}

}  // namespace lunora::meta
