/*
 * Builds the home's main menu in code: two columns of side buttons, a bottom row for the room, the
 * play button and the loading box. BuildMainMenu makes the uiMainMenu panel first, because the
 * button helpers parent to it, and the helpers then store the references that MenuManager reads
 * later. Each click goes straight to a MenuManager method. The play label is left empty here and
 * filled by MenuManager::ShowMainMenuUI, so the build has to come before that call.
 */
#include "engine/motion/tween.h"
#include "foundation/kit/kit.h"
#include "foundation/kit/style.h"
#include "home/menu/menu_manager.h"
#include "meta/badges/badger.h"

namespace lunora::home {
namespace {

using Handler = void (MenuManager::*)();

/// One of the captioned pictures down the screen's left and right edges.
MyButton& AddSideButton(MenuManager& menu, std::string name, std::string_view icon,
                        std::string caption, const Place& place, Handler handler) {
  MyButton& button =
      Kit::PictureButton(*menu.uiMainMenu, std::move(name), icon, place, std::move(caption));
  button.onClick.Connect(menu, handler);
  return button;
}

void AddSideButtons(MenuManager& menu) {
  const Vec2 size(140);
  // Rows are 180 apart and the buttons 140 high, which leaves a gap of 40: rows 0, 1 and 2 sit at
  // -105, -285 and -465.
  const auto left = [&](float row) {
    return Place::Pinned(Anchor::TopLeft, {115, -105 - row * 180}, size);
  };
  // Starts 150 lower than the left column, so rows 0 and 1 sit at -255 and -435.
  const auto right = [&](float row) {
    return Place::Pinned(Anchor::TopRight, {-105, -255 - row * 180}, size);
  };
  MyButton& daily = AddSideButton(menu, "ShowPopupDailyReward", "Icons/gift", "Daily", left(0),
                                  &MenuManager::ShowPopupDailyReward);
  meta::AddBadge(daily.Object(), "daily");
  MyButton& wheel = AddSideButton(menu, "ShowPopupLuckyWheel", "Icons/wheel", "Wheel", left(1),
                                  &MenuManager::ShowPopupLuckyWheel);
  meta::AddBadge(wheel.Object(), "wheel");
  AddSideButton(menu, "OnLeaderboardButtonClicked", "Icons/trophy", "Ranks", left(2),
                &MenuManager::OnLeaderboardButtonClicked);
  AddSideButton(menu, "ShowPopupTask", "Icons/task", "Tasks", right(0),
                &MenuManager::ShowPopupTask);
  AddSideButton(menu, "OnRateUsButtonClicked", "Icons/star", "Rate", right(1),
                &MenuManager::OnRateUsButtonClicked);
}

void AddRoomButtons(MenuManager& menu) {
  float x = 125;
  // Captures x by reference and moves it on at each call, so the order of the calls is the order
  // on screen: 125, 320, 515. Buttons 176 wide at steps of 195 leave 19 between them.
  const auto add = [&](const char* name, const char* icon, const char* caption,
                       Handler handler) -> MyButton& {
    const Place place =
        Place::Pinned(Anchor::BottomLeft, {std::exchange(x, x + 195), 122}, {176, 180});
    MyButton& button =
        Kit::IconButton(*menu.uiMainMenu, name, icon, place, Kit::Tone::Cream, caption);
    button.onClick.Connect(menu, handler);
    return button;
  };
  menu.shopBtn = add("shopBtn", "Icons/shop", "Shop", &MenuManager::OnShopButtonClicked);
  menu.buttonPopupInventory =
      add("buttonPopupInventory", "Icons/storage", "Storage", &MenuManager::ShowPopupMyInventory);
  add("OnChangeRoom", "Icons/rooms", "Rooms", &MenuManager::OnChangeRoom);
}

void AddPlayButton(MenuManager& menu) {
  MyButton& play = Kit::TextButton(*menu.uiMainMenu, "playMatch3Btn", "",
                                   Place::Pinned(Anchor::BottomRight, {-205, 137}, {340, 210}));
  play.onClick.Connect(menu, &MenuManager::PlayMatch3ButtonClicked);
  play.label->style.size = 48;
  play.label->Object().SetPlace(Place::Fill({140, 10, 30, 28}));
  GameObject& glyph =
      Kit::Picture(play.Object(), "Glyph", "UI/glyph_play", Place::At({-78, 9}, {104, 104}))
          .Object();
  Tweens::Scale(glyph, 1.12f, 0.7f).With(Ease::InOutSine).PingPong();
  menu.playMatch3Btn = play;
  menu.buttonPlayMatch3Text = play.label;
}

void AddLoadingBox(MenuManager& menu) {
  // Hangs from mainCanvas and not from uiMainMenu, so that hiding the menu does not hide the box
  // during a download.
  GameObject& box = Kit::Picture(*menu.mainCanvas, "loadingBox", "UI/plate_dark",
                                 Place::Pinned(Anchor::Bottom, {0, 75}, {470, 96}))
                        .Object();
  GameObject& spinner =
      Kit::Picture(box, "Spinner", "UI/glyph_rotate", Place::At({-180, 0}, {64, 64})).Object();
  Tweens::Rotate(spinner, -360, 1.2f).With(Ease::Linear).Repeat();
  Kit::Text(box, "Text", "Fetching furniture…", Place::At({36, 0}, {350, 60}),
            Lettering::Outlined(34));
  // Stays hidden until MenuManager::LoadAsset switches it on with a load event.
  box.SetActive(false);
  menu.loadingBox = box;
}

}  // namespace

void BuildMainMenu(MenuManager& menu) {
  menu.uiMainMenu = menu.mainCanvas->AddChild("uiMainMenu", Place::Fill());
  AddSideButtons(menu);
  AddRoomButtons(menu);
  AddPlayButton(menu);
  AddLoadingBox(menu);
}

}  // namespace lunora::home
