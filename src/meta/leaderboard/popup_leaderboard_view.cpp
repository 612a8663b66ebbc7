/*
 * Builds the objects of the leaderboard popup and connects their taps. BuildPopupLeaderboard adds
 * the popup and its overlays first, because the helpers store references to the parts they make in
 * these two. Parts that must move in a tall window are built at their landscape place and
 * registered with one UprightLayout at a second place, which is applied once the whole panel
 * stands. The order of building is also the order of stacking: what is added later lies over what
 * came before.
 */
#include "engine/resources/resources.h"
#include "engine/ui/screen_cover.h"
#include "foundation/kit/controls.h"
#include "foundation/kit/help_page.h"
#include "foundation/kit/upright_layout.h"
#include "foundation/kit/window.h"
#include "foundation/lists/scroll_bar_arrow.h"
#include "foundation/lists/sticky_scroll_view_manager.h"
#include "meta/leaderboard/leaderboard_item.h"
#include "meta/leaderboard/leaderboard_overlays.h"
#include "meta/leaderboard/popup_leaderboard.h"

namespace lunora::meta {
namespace {

const Vec2 kRowSize{940, 116};
const Vec2 kListCentre{205, -90};
// Five rows of 116 with four gaps of 4 between them: 580 + 16 = 596. The gap is the spacing that
// AddList gives the list, so a change to either must be carried over here.
const Vec2 kListSize{kRowSize.x, 596};
// The card is 380 wide and reaches from -680 to -300, just clear of the well, whose left edge is
// at 205 - 482 = -277.
constexpr float kSideX = -490;
// The offsets in AddChestBubble are centred for three labels; another number would need another
// formula there.
constexpr int kChestLabels = 3;

/// In a window taller than wide the player's card is a band as wide as the list's well, above seven
/// rows, rather than a column beside five.
const Vec2 kUprightPanel{1140, 1480};
// From the bottom up, the well reaches from -683 to 177, the tabs end at 286 and the card starts
// at 310, in a panel that ends at 740.
const Vec2 kUprightListCentre{0, -253};
// Seven rows and six gaps: 7 * 116 + 6 * 4 = 836.
const Vec2 kUprightListSize{kRowSize.x, 836};
// The width is that of a row, 940, plus the well's border of 24.
const Place kUprightCard = Place::At({0, 470}, {964, 320});
const Vec2 kUprightHeroine{-290, 10};
constexpr float kUprightTextX = 150;

/// A tab stands on the list's well.
Vec2 TabCentre(Vec2 listCentre, Vec2 listSize, bool daily) {
  // The 66 is half of a tab's height, 55, plus 11. As the well ends 12 above the list, the tab's
  // lower edge overlaps it by 1 and no slit shows between them.
  return listCentre + Vec2(daily ? -230 : 230, listSize.y / 2 + 66);
}

Label& PlayerName(GameObject& parent, std::string name, const Place& place,
                  const TextStyle& style) {
  Label& label = Kit::Text(parent, std::move(name), "", place, style);
  // Labels elsewhere use tags such as a sprite's; a player's name must show as it was typed, even
  // if it looks like one.
  label.richText = false;
  label.style.minScale = 0.75f;
  return label;
}

MyButton& AddTab(PopupLeaderboard& popup, UprightLayout& upright, std::string name,
                 std::string title, bool daily) {
  const Vec2 size{440, 110};
  MyButton& tab = Kit::PictureButton(*popup.Panel, std::move(name), "UI/tab_off",
                                     Place::At(TabCentre(kListCentre, kListSize, daily), size));
  upright.Add(tab.Object(),
              Place::At(TabCentre(kUprightListCentre, kUprightListSize, daily), size));
  Kit::Text(tab.Object(), "title", std::move(title), Place::Fill(), Lettering::Outlined(50));
  // The flag is captured by value, because clicks come after AddTab has returned.
  tab.onClick.Connect(popup, [&popup, daily] { popup.ToggleVisibility(daily); });
  return tab;
}

void AddSideColumn(PopupLeaderboard& popup, LeaderboardOverlays& overlays, UprightLayout& upright) {
  GameObject& card =
      Kit::Picture(*popup.Panel, "side", "Store/card_offer", Place::At({kSideX, -36}, {380, 728}))
          .Object();
  // The parts below are children of the card, so both of their places are measured from the card's
  // centre and not from the panel's.
  upright.Add(card, kUprightCard);
  upright.Add(Kit::Rays(card, "rays", Place::At({0, 130}, {350, 350})).Object(),
              Place::At(kUprightHeroine, {300, 300}));
  upright.Add(
      Kit::Picture(card, "heroine", "Heroine/lunoria_happy", Place::At({0, 130}, {290, 390}))
          .Object(),
      Place::At(kUprightHeroine, {220, 296}));
  // In the band the trophy changes from the heroine's lower left to her lower right: (-290, 10) +
  // (100, -100) = (-190, -90).
  upright.Add(
      Kit::Picture(card, "trophy", "Icons/trophy", Place::At({-105, -10}, {130, 130})).Object(),
      Place::At(kUprightHeroine + Vec2(100, -100), {100, 100}));
  popup.userInfoName =
      PlayerName(card, "userInfoName", Place::At({0, -112}, {330, 64}), Lettering::Outlined(44));
  upright.Add(popup.userInfoName->Object(), Place::At({kUprightTextX, 62}, {560, 64}));

  GameObject& plate =
      Kit::Picture(card, "clock", "UI/plate_dark", Place::At({0, -258}, {330, 140})).Object();
  upright.Add(plate, Place::At({kUprightTextX, -62}, {330, 140}));
  // The icon and the countdown are children of the plate and keep their places on it, so the plate
  // alone is registered for the tall window.
  Kit::Picture(plate, "icon", "Icons/clock", Place::Pinned(Anchor::Top, {0, 0}, {80, 80}));
  popup.countdown = Kit::Text(plate, "countdown", "", Place::At({0, -18}, {280, 96}),
                              Lettering::Outlined(36).Wrapped());

  // Pinned to the card's corner, the button follows it when the card changes size and needs no
  // second place.
  Kit::IconButton(card, "OnToturialButtonClick", "UI/glyph_info",
                  Place::Pinned(Anchor::TopLeft, {40, -40}, {110, 116}), Kit::Tone::Blue)
      .onClick.Connect(overlays, &LeaderboardOverlays::OnToturialButtonClick);
}

void AddList(PopupLeaderboard& popup, LeaderboardOverlays& overlays, UprightLayout& upright) {
  const Place place = Place::At(kListCentre, kListSize);
  auto& list = Kit::ScrollList<ScrollBarArrow>(*popup.Panel, "scrollRect", place,
                                               LayoutGroup::kOneColumn, {0, 4});
  upright.Add(list.Object(), Place::At(kUprightListCentre, kUprightListSize));
  list.onTap.Connect(overlays, [&overlays](const PointerEvent&) { overlays.OnScreenClick(); });
  // The bubble hangs from the panel and not from a row, so it would stay behind, pointing at the
  // wrong chest, when the rows scroll.
  list.onScroll.Connect(overlays, [&overlays](Vec2) { overlays.CloseChest(); });
  popup.scrollRect = list;
  popup.emptyNotice = Kit::Text(list.Object(), "emptyNotice",
                                "Nobody has scored yet.\nWin a level to be the first!",
                                Place::At({0, 60}, {800, 200}), Lettering::Ink(48))
                          .Object();
  // Added to the list itself and not to its content, so that a pinned row need not move with the
  // others.
  popup.stickyScrollView =
      list.Object().AddChild("stickyScrollView", Place::Fill()).Add<StickyScrollViewManager>();

  popup.userItem = AddLeaderboardItem(*popup.Panel, "userItem");
  popup.userItem->Object().SetActive(false);
  // Made after the list and outside it, so that it can fly over the rows and is not carried along
  // by their scrolling.
  popup.animUserItem = AddLeaderboardItem(*popup.Panel, "animUserItem");
  popup.animUserItem->Object().SetActive(false);
}

void AddChestBubble(GameObject& panel, LeaderboardOverlays& overlays) {
  GameObject& anchor = panel.AddChild("chestRewardsPopup");
  overlays.chestRewardsPopup = anchor;
  // Bubble and tail share one anchor and so move together. The bubble's lower edge is at 58 - 105
  // = -47, and the tail's centre just below it at -49. A chest stands near the right end of its
  // row, so the bubble is shifted left: it reaches 145 to the right of the anchor instead of 295.
  GameObject& bubble =
      Kit::Picture(anchor, "bubble", "UI/bubble", Place::At({-150, 58}, {590, 210})).Object();
  Kit::Picture(anchor, "tail", "UI/bubble_tail", Place::At({0, -49}));
  for (int i = 0; i < kChestLabels; ++i) {
    // For i = 0, 1, 2 the labels stand at -184, 0 and 184, so the order in rewards is from left to
    // right.
    overlays.rewards.push_back(
        Kit::Text(bubble, "reward", "", Place::At({(i - 1) * 184, 4}), Lettering::Ink(54)));
  }
}

void AddHelp(GameObject& panel, LeaderboardOverlays& overlays) {
  constexpr Kit::HelpRule kRules[] = {
      {"Icons/star", "Win levels to score. Moves to spare score extra."},
      {"Icons/clock", "One board starts afresh each day, the other each week."},
      {"Leaderboard/chest_gold", "The top three win a chest. Tap one to look inside."}};

  GameObject& form = panel.AddChild("toturialForm");
  overlays.toturialForm = form;
  GameObject& shade = Kit::Dimmer(form, "shade").Object();
  shade.SetPlace(Place::At({0, 0}));
  shade.Add<ScreenCover>();
  // A tap beside the page and the page's own button end in the same handler, which also takes taps
  // on the list and on disactiveArea.
  shade.Get<PointerTarget>()->onTap.Connect(
      overlays, [&overlays](const PointerEvent&) { overlays.OnScreenClick(); });
  Kit::HelpPage(form, "How it works", kRules, "closeHelp")
      .done.onClick.Connect(overlays, &LeaderboardOverlays::OnScreenClick);
}

}  // namespace

LeaderboardItem& AddLeaderboardItem(GameObject& parent, std::string name) {
  GameObject& row = parent.AddChild(std::move(name), Place::At({0, 0}, kRowSize));
  auto& item = row.Add<LeaderboardItem>();
  item.normalBg = Kit::Picture(row, "normalBg", "UI/card", Place::Fill()).Object();
  item.userBg = Kit::Picture(row, "userBg", "UI/card_selected", Place::Fill()).Object();

  // From left to right the rank ends at -344, the name runs from -330 to 100, the coin from 115 to
  // 181, the score from 186 to 346 and the chest from 345 to 455, in a row that ends at 470.
  // Widening one part means moving its neighbours.
  const Place rank = Place::At({-398, 3}, {108, 108});
  item.rankBackground = Kit::Picture(row, "rankBackground", "", rank);
  item.rankText =
      Kit::Text(row, "rankText", "", Place::At(rank.position, {66, 60}), Lettering::Ink(42));
  item.nameText = PlayerName(row, "nameText", Place::At({-115, 4}, {430, 70}),
                             Lettering::Ink(44).Aligned(Anchor::Left));
  Kit::Picture(row, "coin", "Icons/coin", Place::At({148, 3}, {66, 66}));
  item.scoreText = Kit::Text(row, "scoreText", "", Place::At({266, 4}, {160, 70}),
                             Lettering::Ink(44).Aligned(Anchor::Left));

  MyButton& chest = Kit::PictureButton(row, "chestButton", "", Place::At({400, 4}, {110, 110}));
  chest.onClick.Connect(item, &LeaderboardItem::ToggleChestButton);
  item.chestButton = chest;
  item.chestImage = chest.image;
  return item;
}

void BuildPopupLeaderboard(GameObject& object) {
  auto& popup = object.Add<PopupLeaderboard>();
  auto& overlays = object.Add<LeaderboardOverlays>();
  popup.overlays = overlays;
  // Comes before the helpers, which put their parts on popup.Panel.
  GameObject& panel = Kit::WindowPopup(popup, "Leaderboard", {1480, 900}).panel;
  auto& upright = object.Add<UprightLayout>();
  // The panel keeps its position and changes its size alone.
  upright.Add(panel, Place::At(panel.position, kUprightPanel));
  AddSideColumn(popup, overlays, upright);

  popup.totalRankingBackground = Resources::LoadSprite("UI/tab_on");
  popup.weeklyRankingBackground = Resources::LoadSprite("UI/tab_off");
  popup.totalRankingButton = AddTab(popup, upright, "totalRankingButton", "Daily", true);
  popup.weeklyRankingButton = AddTab(popup, upright, "weeklyRankingButton", "Weekly", false);
  // This is 24 in all, so 12 show on each side of the list. TabCentre and kUprightCard count on
  // this number.
  const Vec2 border(24);
  upright.Add(
      Kit::Picture(panel, "well", "UI/inset", Place::At(kListCentre, kListSize + border)).Object(),
      Place::At(kUprightListCentre, kUprightListSize + border));

  // Below the list, so that a tap on another chest moves the bubble instead of closing it.
  GameObject& area = panel.AddChild("disactiveArea");
  area.Add<ScreenCover>();
  auto& catcher = area.Add<Button>();
  catcher.onClick.Connect(overlays, &LeaderboardOverlays::OnScreenClick);
  overlays.disactiveArea = catcher.Object();

  AddList(popup, overlays, upright);
  Kit::CloseButton(panel).onClick.Connect(popup, PopupLeaderboard::Hide);
  // Added after the list, so that the bubble lies over the rows, and the help page over both.
  AddChestBubble(panel, overlays);
  AddHelp(panel, overlays);
  upright.Apply();
}

}  // namespace lunora::meta
