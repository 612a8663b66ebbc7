/*
 * Builds the parts of an offer's display and wires their taps. Each builder hangs its objects
 * under the one it is given, and leaves texts and prices empty for later. What must be filled is
 * returned or stored in the OfferItem: labels, the buy item, the overlays. The two overlays start
 * hidden and close themselves on a tap, so opening them is up to whoever holds them.
 */
#include "meta/offers/offer_widgets.h"

#include "engine/resources/resources.h"
#include "engine/ui/screen_cover.h"
#include "foundation/kit/controls.h"
#include "foundation/sprites/asset_manager.h"
#include "meta/offers/offer_item.h"
#include "meta/offers/preview_room.h"

namespace lunora::meta {
namespace {

constexpr int kSlots = 4;
// Four tiles and three gaps take 4 * 128 + 3 * 9 = 539, which just fits the row's width of 540. A
// change to the tile, the gap or kSlots has to keep this sum in mind.
const Vec2 kTileSize{128, 168};
const Vec2 kTileGap{9, 9};
/// A slot's text fixes its picture's size, so the whole label is enlarged.
constexpr float kSlotScale = 1.7f;

// Gives null for a name that the sheet lacks, where indexing the map would not tell a missing icon
// from a present one.
SpritePtr FindFurnitureIcon(const std::string& name) {
  const SpriteSheet& icons = AssetManager::Instance()->DicIconFurnSprite;
  const auto found = icons.find(name);
  return found == icons.end() ? nullptr : found->second;
}

Label& AddSlot(GameObject& parent) {
  GameObject& tile = Kit::Picture(parent, "tile", "UI/card", Place::At({0, 0}, kTileSize)).Object();
  Label& slot = Kit::Text(tile, "rewardItem", "", Place::At({0, 4}), Lettering::Ink(21));
  slot.Object().scale = Vec2(kSlotScale);
  slot.findSprite = FindFurnitureIcon;
  return slot;
}

/// A hidden layer over the whole screen, which any tap closes.
GameObject& AddOverlay(GameObject& parent, std::string name, float dimming) {
  GameObject& overlay = parent.AddChild(name, Place::Fill());
  overlay.SetActive(false);
  GameObject& catcher = overlay.AddChild("close" + name);
  catcher.Add<ScreenCover>();
  catcher.Add<Image>(nullptr, Image::Fit::Solid).color = WithAlpha(Palette::Plum, dimming);
  auto& button = catcher.Add<Button>();
  button.animated = false;
  // The button sits on the child but switches off the whole overlay, so the catcher goes with it
  // and stops taking taps.
  button.onClick.Connect(overlay, [&overlay] { overlay.SetActive(false); });
  return overlay;
}

}  // namespace

online::IAPItem& AddBuyButton(GameObject& parent, std::string name, const Place& place) {
  MyButton& button = Kit::TextButton(parent, std::move(name), "", place);
  auto& item = button.Object().Add<online::IAPItem>();
  // The button is made without a text; its label becomes the item's price, which is written there
  // later.
  item.price = button.label;
  button.onClick.Connect(item, &online::IAPItem::OnPurchaseClicked);
  return item;
}

void AddRewardSlots(OfferItem& item, Vec2 centre) {
  GameObject& row = Kit::Group(item.Object(), "rewardItems", Place::At(centre, {540, kTileSize.y}),
                               LayoutGroup::kOneRow, kTileGap)
                        .Object();
  for (int i = 0; i < kSlots; ++i) item.rewardItems.push_back(AddSlot(row));
  // Slots made later come from the same function, so they match the first four in size, scale and
  // icon lookup.
  item.makeSlot = AddSlot;

  // AddSlot returns the label, so the tile is its parent. The button fills the last tile because
  // DescribeRewards puts "More" in the last slot when the rewards do not fit.
  GameObject& lastTile = *item.rewardItems.back()->Object().Parent();
  item.moreButton = lastTile.AddChild("OnClickMore", Place::Fill()).Add<MyButton>();
  item.moreButton->onClick.Connect(item, &OfferItem::OnClickMore);
}

void AddRoomPicture(GameObject& parent, const Place& place) {
  MyButton& button = Kit::PictureButton(parent, "SetPreview", "Store/room_halloween", place);
  GameObject& object = button.Object();
  object.SetActive(false);
  AtHalloween(object, ThemeableComponent::kEnable);
  Kit::Picture(object, "hint", "UI/glyph_expand",
               Place::Pinned(Anchor::BottomRight, {-30, 30}, {48, 48}));

  // A tap makes PreviewRoom copy the source's sprite into its preview image and then run its
  // callback. Both come from SetPreviewImage, which has to be called before the first tap.
  auto& room = object.Add<PreviewRoom>();
  room.SetSourceImage(*button.image);
  button.onClick.Connect(room, [&room] { room.SetPreview(); });
}

OfferOverlays AddOfferOverlays(GameObject& parent) {
  LayoutGroup& list =
      Kit::Group(AddOverlay(parent, "Overflow", 0.25f), "overflowContainer", {}, 6, kTileGap);
  list.fitWidth = list.fitHeight = true;
  list.padding = {22, 22, 22, 26};
  list.Object().Add<Image>(Resources::LoadSprite("UI/bubble"));
  // The tail is a child of the overlay and not of the list, or the layout group would arrange it
  // as one more tile.
  GameObject& tail = Kit::Picture(*list.Object().Parent(), "tail", "UI/bubble_tail", {}).Object();

  GameObject& preview = AddOverlay(parent, "Preview", 0.6f);
  // The frame is 66 wider than the picture inside it, which leaves a border of 33 on the left and
  // the right.
  Kit::Picture(preview, "frame", "UI/panel", Place::At({0, -6}, {866, 660}));
  return {list.Object(), tail, Kit::Picture(preview, "preview", "", Place::At({0, 0}, {800, 580}))};
}

// Adds a table with Halloween as its one theme. The object's present state is left alone, so
// AddRoomPicture hides its picture itself before it passes kEnable.
Themeable& AtHalloween(GameObject& object, std::string id) {
  auto& themeable = object.Add<Themeable>();
  themeable.themeableComponent.themeableComponent = {{Theme::Halloween, std::move(id)}};
  return themeable;
}

}  // namespace lunora::meta
