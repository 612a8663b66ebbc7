/*
 * Builds the reward popup's object tree and lays out its tiles. BuildPopupRewardReceiving runs
 * once per object: it adds the popup component, then the backdrop, both tile rows, the prize and
 * purchase panels and the tap hint, storing references in the popup so that its own code can fill
 * them and switch them on and off. The rows start without tiles; BuildRewardTile adds one at a
 * time. PresentRewardTiles reads which tiles and panels are active, so the popup's state must be
 * set before it is called.
 */
#include "foundation/kit/controls.h"
#include "foundation/kit/window.h"
#include "meta/reward/celebration.h"
#include "meta/reward/popup_reward_receiving_manager.h"

namespace lunora::meta {
namespace {

using RewardPopup = PopupRewardReceivingManager;

// A full row of nine tiles takes 9 * 184 + 8 * 14 = 1768, which just fits the row width of 1780.
// Enlarging the tile or the gap means rechecking that sum.
const Vec2 kTileSize{184, 204};
constexpr float kTileGap = 14;
constexpr float kRowWidth = 1780;
/// A few prizes are shown larger than many, up to this.
constexpr float kLargestZoom = 1.6f;
// The rows, the rays and the twinkles are all placed from this height, so they move together.
constexpr float kRowsCentre = 0;

// The scale goes to the parent of the object that the ribbon call returns, not to that object
// itself.
void AddTitle(GameObject& parent, std::string title) {
  Kit::Ribbon(parent, "Title", std::move(title), Place::At({0, 385}, {760, 130}))
      .Object()
      .Parent()
      ->scale = Vec2(1.2f);
}

Label& AddMessage(GameObject& parent, std::string name, float y) {
  return Kit::Text(parent, std::move(name), "", Place::At({0, y}, {1600, 76}),
                   Lettering::Outlined(54));
}

// The rank part is a sibling of the prize part and not its child, so each can be switched on or
// off without the other.
void BuildPrizePanel(RewardPopup& popup, GameObject& panel) {
  GameObject& prize = panel.AddChild("luckyPanel", Place::Fill());
  popup.luckyPanel = prize;
  AddTitle(prize, "Congratulations!");
  popup.doubleRewardBtn =
      Kit::TextButton(prize, "doubleRewardBtn", "<sprite name=\"ad\"> Double it",
                      Place::At({0, -300}, {480, 140}), Kit::Tone::Orange);
  popup.doubleRewardBtn->onClick.Connect(popup, &RewardPopup::DoubleRewardClick);

  GameObject& rank = panel.AddChild("leaderboard", Place::Fill());
  popup.leaderboard = rank;
  popup.leaderboardContent = AddMessage(rank, "leaderboardContent", 262);
  Kit::Picture(rank, "Trophy", "Icons/trophy", Place::At({0, -320}, {160, 160}));
}

void BuildBuyPanel(RewardPopup& popup, GameObject& panel) {
  GameObject& bought = panel.AddChild("buyPanel", Place::Fill());
  popup.buyPanel = bought;
  AddTitle(bought, "It's yours!");
  popup.contentText = AddMessage(bought, "contentText", -235);

  // The two buttons share a holder, so they can be hidden together while the message above them
  // stays.
  GameObject& buttons = bought.AddChild("buyButtons", Place::At({0, -380}));
  popup.buyButtons = buttons;
  Kit::TextButton(buttons, "ButtonLeftEvent", "Keep shopping", Place::At({-260, 0}, {470, 134}),
                  Kit::Tone::Blue)
      .onClick.Connect(popup, &RewardPopup::ButtonLeftEvent);
  Kit::TextButton(buttons, "ButtonRightEvent", "<sprite name=\"storage\"> Place it",
                  Place::At({260, 0}, {470, 134}))
      .onClick.Connect(popup, &RewardPopup::ButtonRightEvent);
}

// The group spaces the tiles by the gap horizontally. BuildRewardTile can therefore give each one
// the position 0, 0.
GameObject& AddRow(GameObject& panel, std::string name, float y) {
  const Place place = Place::At({0, y}, {kRowWidth, kTileSize.y});
  return Kit::Group(panel, std::move(name), place, LayoutGroup::kOneRow, {kTileGap, 0}).Object();
}

}  // namespace

ItemReceivingController& BuildRewardTile(GameObject& row) {
  auto& tile = row.AddChild("Tile", Place::At({0, 0}, kTileSize)).Add<ItemReceivingController>();
  // The icon must stay a direct child of the card, because PresentRewardTiles finds the card as
  // the icon's parent.
  GameObject& card = Kit::Picture(tile.Object(), "Card", "UI/card", Place::Fill()).Object();
  tile.icon = Kit::Picture(card, "icon", "", Place::At({0, 12}, {150, 150}));
  tile.textQuantity =
      Kit::Text(card, "textQuantity", "", Place::At({0, -66}, {164, 56}), Lettering::Outlined(46));
  return tile;
}

void PresentRewardTiles(RewardPopup& popup) {
  // Counts the active tiles of both rows. It sets each tile's delay in the loop and the zoom after
  // it.
  float shown = 0;
  for (const Ref<ItemReceivingController>& tile : popup.listItem) {
    // Stops at the first inactive tile, so the tiles in use must stand at the front of the list
    // without gaps.
    if (!tile->Object().IsActiveSelf()) break;
    GameObject& card = *tile->icon->Object().Parent();
    // A tween left from an earlier showing would go on changing the scale that is reset here.
    Tweens::Cancel(card);
    card.scale = Vec2(0);
    // The count goes up before it is used: the first tile starts after 0.08 s, the fifth after 0.4
    // s.
    Tweens::Scale(card, 1, 0.4f).With(Ease::OutBack).Delay(0.08f * ++shown);
  }

  // The zoom at which the tiles fill the row. Six tiles give 1780 / (6 * 198), about 1.5; two
  // would give 4.5 and are held at the cap. Nine or more come out just under 1 and are raised to
  // 1. Counting at least one tile avoids a division by zero.
  const float fitting = kRowWidth / (std::max(shown, 1.f) * (kTileSize.x + kTileGap));
  // Must not drop below 1, the lower bound of the clamp below, since std::clamp needs ordered
  // bounds.
  const float largest = popup.buyPanel->IsActiveSelf() ? 1.2f : kLargestZoom;
  popup.listItemHolder->scale = Vec2(std::clamp(fitting, 1.f, largest));
  const bool twoRows = popup.secondListItemHolder->IsActiveSelf();
  // With two rows the first moves up by (204 + 14) / 2 = 109. The second was built 109 below the
  // centre and stays there, which leaves one gap between them.
  popup.listItemHolder->position.y = kRowsCentre + (twoRows ? (kTileSize.y + kTileGap) / 2 : 0);
}

void BuildPopupRewardReceiving(GameObject& object) {
  auto& popup = object.Add<RewardPopup>();
  // It has no window to scale in: its tiles make their own entrance.
  popup._isAnimateAppear = false;
  GameObject& panel = Kit::BarePopup(popup, {});
  panel.SetPlace(Place::Fill());
  popup.Background->Get<Image>()->color.a = 0.86f;

  // Fills the whole panel to catch a tap anywhere. It is added ahead of the panels that hold the
  // real buttons.
  auto& anywhere = panel.AddChild("OnPointerClick", Place::Fill()).Add<Button>();
  anywhere.animated = false;
  anywhere.onClick.Connect(popup, &RewardPopup::OnPointerClick);

  Image& rays = Kit::Rays(panel, "Rays", Place::At({0, kRowsCentre}, {1150, 1150}));
  rays.color = Rgb(0xffc030);
  rays.blend = Blend::Additive;
  Celebration::AddTwinkles(panel, Place::At({0, kRowsCentre}, {1100, 560}));
  Celebration::AddConfetti(panel);
  popup.listItemHolder = AddRow(panel, "listItemHolder", kRowsCentre);
  popup.secondListItemHolder =
      AddRow(panel, "secondListItemHolder", kRowsCentre - (kTileSize.y + kTileGap) / 2);
  BuildPrizePanel(popup, panel);
  BuildBuyPanel(popup, panel);
  popup.tapHint = Kit::Text(panel, "tapHint", "Tap to continue", Place::At({0, -450}, {800, 60}),
                            Lettering::Outlined(44).Colored(Palette::Cream))
                      .Object();
}

}  // namespace lunora::meta
