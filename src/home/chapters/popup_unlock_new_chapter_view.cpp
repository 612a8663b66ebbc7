/*
 * Builds the celebration window, with the new room's picture on a tilted card at the left, and its
 * name, a message and the button onward at the right. Name and picture stay empty until `InitUI`
 * fills them.
 */
#include "foundation/kit/kit.h"
#include "foundation/kit/window.h"
#include "home/chapters/popup_unlock_new_chapter.h"
#include "meta/reward/celebration.h"

namespace lunora::home {

void BuildPopupUnlockNewChapter(GameObject& object) {
  auto& popup = object.Add<PopupUnlockNewChapter>();
  GameObject& panel = Kit::WindowPopup(popup, "New room!", {1160, 700}).panel;

  Kit::Rays(panel, "rays", Place::At({-280, -20}, {540, 540})).color = Palette::Gold;
  GameObject& card =
      Kit::Picture(panel, "card", "UI/card_selected", Place::At({-280, -20}, {348, 394})).Object();
  card.rotation = 4;
  // A child of the card, so it takes on the card's tilt.
  popup.chapterImg = Kit::Picture(card, "chapterImg", "", Place::At({0, 3}, {300, 340}));

  popup.chapterName = Kit::Text(panel, "chapterName", "", Place::At({230, 140}, {500, 110}),
                                Lettering::Outlined(88, Palette::DarkRed));
  // Reads on from the name above it, as in "Chapter 3 is unlocked.", so the two texts have to be
  // changed together.
  Kit::Text(panel, "message", "is unlocked. A whole new room is waiting to be decorated!",
            Place::At({230, -6}, {500, 170}), Lettering::Ink(40).Wrapped());
  Kit::TextButton(panel, "GotoChangeRoom", "Let's go!", Place::At({230, -190}, {420, 136}))
      .onClick.Connect(popup, &PopupUnlockNewChapter::GotoChangeRoom);
  Kit::CloseButton(panel).onClick.Connect(popup, &PopupUnlockNewChapter::CLose);
  meta::Celebration::AddConfetti(object);
}

}  // namespace lunora::home
