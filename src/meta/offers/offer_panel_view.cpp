#include "engine/resources/resources.h"
#include "foundation/kit/controls.h"
#include "meta/offers/offer_item.h"
#include "meta/offers/offer_panel.h"
#include "meta/offers/offer_widgets.h"
#include "meta/offers/shop_sections.h"

namespace lunora::meta {
namespace {

const Vec2 kRowSize{1700, 240};

OfferItem& AddRow(GameObject& list, const std::string& productId) {
  Image& card = Kit::Picture(list, "OfferItem", "Store/card_offer", Place::At({0, 0}, kRowSize));
  GameObject& row = card.Object();
  row.SetActive(false);
  AtHalloween(row, "card_halloween").image = card;

  Kit::Picture(row, "glow", "UI/glow", Place::At({-690, 6}, {240, 220})).color = Palette::Gold;
  Kit::Picture(row, "picture", "", Place::At({-690, 6}, {206, 206})).sprite =
      Resources::FindSprite("Store/" + productId);
  AddRoomPicture(row, Place::At({-690, 5}, {240, 174}));

  auto& item = row.Add<OfferItem>();
  const TextStyle lettering = Lettering::Outlined(50).Aligned(Anchor::Left);
  Label& name = Kit::Text(row, "name", "", Place::At({-310, 46}, {460, 70}), lettering);
  item.gold = Kit::Text(row, "gold", "", Place::At({-310, -34}, {460, 70}),
                        lettering.Colored(Palette::Gold));
  AddRewardSlots(item, {220, 5});
  item.iapItem = AddBuyButton(row, productId, Place::At({668, 2}, {280, 140}));
  item.iapItem->name = name;
  return item;
}

}  // namespace

void BuildOfferPanel(GameObject& section) {
  const Place listPlace{
      .size = {kRowSize.x, 0}, .anchorMin = Anchor::Bottom, .anchorMax = Anchor::Top};
  ScrollView& list =
      Kit::ScrollList(section, "offers", listPlace, LayoutGroup::kOneColumn, {0, 10});

  auto& panel = section.Add<OfferPanel>();
  panel.overlays = AddOfferOverlays(section);
  panel.offerSample = [content = list.content](const std::string& productId) -> OfferItem& {
    return AddRow(*content, productId);
  };
}

}  // namespace lunora::meta
