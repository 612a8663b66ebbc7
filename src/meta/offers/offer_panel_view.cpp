/*
 * Builds the offer tab: a scroll list in one column, the overlays above it, and the components
 * that fill and enlarge them. AddRow runs later, once for each product that OfferPanel asks for.
 * It places the parts in one line for a landscape window and registers second places, in two
 * lines, with the row's own UprightLayout.
 */
#include "engine/resources/resources.h"
#include "foundation/kit/controls.h"
#include "foundation/kit/upright_layout.h"
#include "meta/offers/offer_item.h"
#include "meta/offers/offer_panel.h"
#include "meta/offers/offer_panel_shape.h"
#include "meta/offers/offer_widgets.h"
#include "meta/offers/shop_sections.h"

namespace lunora::meta {
namespace {

const Vec2 kRowSize{1700, 240};
/// In two lines, in a window taller than wide.
const Vec2 kUprightRowSize{1000, 420};

OfferItem& AddRow(GameObject& list, const std::string& productId) {
  Image& card = Kit::Picture(list, "OfferItem", "Store/card_offer", Place::At({0, 0}, kRowSize));
  GameObject& row = card.Object();
  // The row stays hidden until OfferPanel::Start has dressed and filled it.
  row.SetActive(false);
  AtHalloween(row, "card_halloween").image = card;
  auto& upright = row.Add<UprightLayout>();
  upright.Add(row, Place::At({0, 0}, kUprightRowSize));
  const auto part = [&upright](GameObject& object, const Place& place) {
    upright.Add(object, place);
  };

  const Vec2 picture{-690, 6};
  // In two lines, the upper one is centred at 80, with the name at 120 and the gold at 40; the
  // slots and the buy button share the lower one at -100.
  const Vec2 uprightPicture{-340, 80};
  Image& glow = Kit::Picture(row, "glow", "UI/glow", Place::At(picture, {240, 220}));
  glow.color = Palette::Gold;
  part(glow.Object(), Place::At(uprightPicture, {240, 220}));
  Image& icon = Kit::Picture(row, "picture", "", Place::At(picture, {206, 206}));
  icon.sprite = Resources::FindSprite("Store/" + productId);
  part(icon.Object(), Place::At(uprightPicture, {206, 206}));
  AddRoomPicture(row, Place::At({-690, 5}, {240, 174}));
  // The picture is found by its child's name and used unchecked, so the name must match what
  // AddRoomPicture gives it. The same holds for the reward slots below.
  part(*row.FindChild("SetPreview"), Place::At(uprightPicture - Vec2(0, 1), {240, 174}));

  auto& item = row.Add<OfferItem>();
  const TextStyle lettering = Lettering::Outlined(50).Aligned(Anchor::Left);
  Label& name = Kit::Text(row, "name", "", Place::At({-310, 46}, {460, 70}), lettering);
  part(name.Object(), Place::At({100, 120}, {520, 70}));
  item.gold = Kit::Text(row, "gold", "", Place::At({-310, -34}, {460, 70}),
                        lettering.Colored(Palette::Gold));
  part(item.gold->Object(), Place::At({100, 40}, {520, 70}));
  AddRewardSlots(item, {220, 5});
  GameObject& slots = *row.FindChild("rewardItems");
  part(slots, Place::At({-170, -100}, slots.size));
  item.iapItem = AddBuyButton(row, productId, Place::At({668, 2}, {280, 140}));
  part(item.iapItem->Object(), Place::At({300, -100}, {280, 140}));
  // OfferItem fills the gold and the rewards; the name's label is handed to the IAPItem instead.
  item.iapItem->name = name;
  return item;
}

}  // namespace

void BuildOfferPanel(GameObject& section) {
  // Anchored from bottom to top with a height of 0, the list is as high as the section, while its
  // width stays at 1700.
  const Place listPlace{
      .size = {kRowSize.x, 0}, .anchorMin = Anchor::Bottom, .anchorMax = Anchor::Top};
  ScrollView& list =
      Kit::ScrollList(section, "offers", listPlace, LayoutGroup::kOneColumn, {0, 10});

  auto& panel = section.Add<OfferPanel>();
  panel.overlays = AddOfferOverlays(section);
  auto& shape = section.Add<OfferPanelShape>();
  shape.list = list.Object();
  // The shape divides by this width: a tall tab 1600 wide gives a scale of (1600 - 100) / 1000 =
  // 1.5.
  shape.uprightWidth = kUprightRowSize.x;
  // These are the parents, which cover the tab, so the overlays' contents are enlarged along with
  // them.
  shape.overlays = {*panel.overlays.overflowContainer->Parent(),
                    *panel.overlays.preview->Object().Parent()};
  panel.offerSample = [content = list.content](const std::string& productId) -> OfferItem& {
    return AddRow(*content, productId);
  };
}

}  // namespace lunora::meta
