/*
 * Builds the chooser's window and the tab that is repeated in its list, and hands their parts to
 * the components that fill them later. What depends on a room is left empty here, for `SetupData`
 * to supply.
 */
#include "foundation/kit/controls.h"
#include "foundation/kit/kit.h"
#include "foundation/kit/window.h"
#include "home/chapters/popup_choose_room.h"

namespace lunora::home {

void BuildChapterTab(GameObject& object) {
  // The list's width is worked out from this 348. Three tabs leave 4 units to spare, so a wider
  // one would make them scroll.
  object.size = {348, 570};
  auto& tab = object.Add<ChapterTab>();
  tab.clickChapterButton = object.Add<MyButton>();
  tab.clickChapterButton->onClick.Connect(tab, &ChapterTab::OnTabClicked);
  // Shared by three marks. The visit button is shown only on an unlocked tab that is not the
  // current one, so it covers neither of the other two.
  const Place footer = Place::Pinned(Anchor::Bottom, {0, 76}, {292, 100});

  Kit::Picture(object, "card", "UI/card", Place::Fill());
  tab._activeImage =
      Kit::Picture(object, "_activeImage", "UI/card_selected", Place::Fill()).Object();
  Kit::Text(*tab._activeImage, "here", "You are here", footer, Lettering::Ink(40));

  tab.defaultTitleStyle = Lettering::Ink(46);
  tab.selectedTitleStyle = Lettering::Outlined(46, Palette::DarkRed);
  tab.chapterNameTxt =
      Kit::Text(object, "chapterNameTxt", "", Place::Pinned(Anchor::Top, {0, -52}, {300, 64}),
                tab.defaultTitleStyle);

  tab.chapterImg =
      Kit::Picture(object, "chapterImg", "", Place::Pinned(Anchor::Top, {0, -262}, {300, 340}));
  GameObject& picture = tab.chapterImg->Object();
  Image& veil = Kit::Picture(picture, "lockChapterImg", "UI/rounded", Place::Fill());
  veil.color = WithAlpha(Palette::Plum, 0.55f);
  tab.lockChapterImg = veil.Object();
  tab.lockImg =
      Kit::Picture(picture, "lockImg", "Icons/lock", Place::At({0, 0}, {150, 150})).Object();
  tab.levelUnlockTxt = Kit::Text(object, "levelUnlockTxt", "", footer, Lettering::Ink(36));

  tab.enterImg = Kit::Picture(object, "enterImg", "UI/button_green", footer).Object();
  Kit::Text(*tab.enterImg, "enter", "Visit", Place::Fill({.bottom = 16}),
            Lettering::Outlined(44, Palette::DarkGreen));
}

void BuildPopupChooseRoom(GameObject& object) {
  auto& popup = object.Add<PopupChooseRoom>();
  GameObject& panel = Kit::WindowPopup(popup, "Rooms", {1360, 770}).panel;
  GameObject& inset =
      Kit::Picture(panel, "shelf", "UI/inset", Place::Fill({50, 96, 50, 62})).Object();
  // Of the window's 1360, the insets of 2 × 50 and 2 × 6 leave 1248. Three tabs of 348, two gaps
  // of 16 and the padding of 2 × 84 take 1244.
  popup.chapterList = Kit::ScrollList<ScrollBarArrow>(
      inset, "chapterList", Place::Fill({6, 0, 6, 0}), LayoutGroup::kOneRow, {16, 0});
  // Three tabs, as many as there are chapters, fill it; more would scroll.
  popup.chapterList->content->Get<LayoutGroup>()->padding = {84, 0, 84, 0};
  Kit::CloseButton(panel).onClick.Connect(popup, [] { PopupChooseRoom::Hide(); });
}

}  // namespace lunora::home
