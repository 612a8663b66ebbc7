#include "engine/resources/resources.h"
#include "engine/ui/screen_cover.h"
#include "foundation/kit/controls.h"
#include "foundation/kit/help_page.h"
#include "foundation/kit/window.h"
#include "foundation/lists/scroll_bar_arrow.h"
#include "foundation/lists/sticky_scroll_view_manager.h"
#include "meta/leaderboard/leaderboard_item.h"
#include "meta/leaderboard/leaderboard_overlays.h"
#include "meta/leaderboard/leaderboard_shape.h"
#include "meta/leaderboard/popup_leaderboard.h"

namespace lunora::meta {
namespace {

const Vec2 kRowSize{940, 116};
constexpr int kChestLabels = 3;

Label& PlayerName(GameObject& parent, std::string name, const Place& place,
                  const TextStyle& style) {
  Label& label = Kit::Text(parent, std::move(name), "", place, style);
  label.richText = false;
  label.style.minScale = 0.75f;
  return label;
}

/// Placed by its `LeaderboardShape`.
MyButton& AddTab(PopupLeaderboard& popup, std::string name, std::string title, bool daily) {
  MyButton& tab = Kit::PictureButton(*popup.Panel, std::move(name), "UI/tab_off", Place{});
  Kit::Text(tab.Object(), "title", std::move(title), Place::Fill(), Lettering::Outlined(50));
  tab.onClick.Connect(popup, [&popup, daily] { popup.ToggleVisibility(daily); });
  return tab;
}

/// Placed by `shape`.
void AddSideColumn(PopupLeaderboard& popup, LeaderboardOverlays& overlays,
                   LeaderboardShape& shape) {
  GameObject& card = Kit::Picture(*popup.Panel, "side", "Store/card_offer", Place{}).Object();
  shape.card = card;
  shape.rays = Kit::Rays(card, "rays", Place{}).Object();
  shape.heroine = Kit::Picture(card, "heroine", "Heroine/lunoria_happy", Place{}).Object();
  shape.trophy = Kit::Picture(card, "trophy", "Icons/trophy", Place{}).Object();
  popup.userInfoName = PlayerName(card, "userInfoName", Place{}, Lettering::Outlined(44));
  shape.name = popup.userInfoName->Object();

  GameObject& plate = Kit::Picture(card, "clock", "UI/plate_dark", Place{}).Object();
  shape.clock = plate;
  Kit::Picture(plate, "icon", "Icons/clock", Place::Pinned(Anchor::Top, {0, 0}, {80, 80}));
  popup.countdown = Kit::Text(plate, "countdown", "", Place::At({0, -18}, {280, 96}),
                              Lettering::Outlined(36).Wrapped());

  Kit::IconButton(card, "OnToturialButtonClick", "UI/glyph_info",
                  Place::Pinned(Anchor::TopLeft, {40, -40}, {110, 116}), Kit::Tone::Blue)
      .onClick.Connect(overlays, &LeaderboardOverlays::OnToturialButtonClick);
}

void AddList(PopupLeaderboard& popup, LeaderboardOverlays& overlays, LeaderboardShape& shape) {
  auto& list = Kit::ScrollList<ScrollBarArrow>(*popup.Panel, "scrollRect", Place{},
                                               LayoutGroup::kOneColumn, {0, 4});
  shape.list = list.Object();
  list.onTap.Connect(overlays, [&overlays](const PointerEvent&) { overlays.OnScreenClick(); });
  list.onScroll.Connect(overlays, [&overlays](Vec2) { overlays.CloseChest(); });
  popup.scrollRect = list;
  popup.emptyNotice = Kit::Text(list.Object(), "emptyNotice",
                                "Nobody has scored yet.\nWin a level to be the first!",
                                Place::At({0, 60}, {800, 200}), Lettering::Ink(48))
                          .Object();
  popup.stickyScrollView =
      list.Object().AddChild("stickyScrollView", Place::Fill()).Add<StickyScrollViewManager>();

  popup.userItem = AddLeaderboardItem(*popup.Panel, "userItem");
  popup.userItem->Object().SetActive(false);
  popup.animUserItem = AddLeaderboardItem(*popup.Panel, "animUserItem");
  popup.animUserItem->Object().SetActive(false);
}

void AddChestBubble(GameObject& panel, LeaderboardOverlays& overlays) {
  GameObject& anchor = panel.AddChild("chestRewardsPopup");
  overlays.chestRewardsPopup = anchor;
  GameObject& bubble =
      Kit::Picture(anchor, "bubble", "UI/bubble", Place::At({-150, 58}, {590, 210})).Object();
  Kit::Picture(anchor, "tail", "UI/bubble_tail", Place::At({0, -49}));
  for (int i = 0; i < kChestLabels; ++i) {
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
  auto& shape = object.Add<LeaderboardShape>();
  GameObject& panel =
      Kit::WindowPopup(popup, "Leaderboard", LeaderboardLayout::For(false).panel).panel;
  shape.panel = panel;
  AddSideColumn(popup, overlays, shape);

  popup.totalRankingBackground = Resources::LoadSprite("UI/tab_on");
  popup.weeklyRankingBackground = Resources::LoadSprite("UI/tab_off");
  popup.totalRankingButton = AddTab(popup, "totalRankingButton", "Daily", true);
  popup.weeklyRankingButton = AddTab(popup, "weeklyRankingButton", "Weekly", false);
  shape.dailyTab = popup.totalRankingButton->Object();
  shape.weeklyTab = popup.weeklyRankingButton->Object();
  shape.well = Kit::Picture(panel, "well", "UI/inset", Place{}).Object();

  // Below the list, so that a tap on another chest moves the bubble instead of closing it.
  GameObject& area = panel.AddChild("disactiveArea");
  area.Add<ScreenCover>();
  auto& catcher = area.Add<Button>();
  catcher.onClick.Connect(overlays, &LeaderboardOverlays::OnScreenClick);
  overlays.disactiveArea = catcher.Object();

  AddList(popup, overlays, shape);
  Kit::CloseButton(panel).onClick.Connect(popup, PopupLeaderboard::Hide);
  AddChestBubble(panel, overlays);
  AddHelp(panel, overlays);
  shape.Apply();
}

}  // namespace lunora::meta
