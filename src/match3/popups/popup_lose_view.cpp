/*
 * Builds the lose popup: the goals in an inset, a line of text below, and a row with the two
 * choices. The references it stores let `PopupLose` fill in the title and switch between offer and
 * consolation.
 */
#include "foundation/kit/controls.h"
#include "foundation/kit/window.h"
#include "match3/hud/targets_group.h"
#include "match3/popups/heroine.h"
#include "match3/popups/popup_lose.h"

namespace lunora::match3 {

void BuildPopupLose(GameObject& object) {
  auto& popup = object.Add<PopupLose>();
  const auto [panel, title] = Kit::WindowPopup(popup, "", {980, 760});
  popup.titleText = title;

  Kit::Text(panel, "Heading", "Goals", Place::At({0, 268}, {800, 56}), Lettering::Ink(44));
  GameObject& inset =
      Kit::Picture(panel, "Inset", "UI/inset", Place::At({0, 116}, {830, 236})).Object();
  AddTargetsGroup(inset, "Goals", Place::Fill(), TargetType::Lose);

  // Shared by the two texts below, as `OfferContinue` shows one of them at a time.
  const Place caption = Place::At({0, -84}, {830, 110});
  popup.moreMoves = Kit::Text(panel, "moreMoves", "", caption, Lettering::Ink(54));
  popup.consolation =
      Kit::Text(panel, "consolation", "Better luck next time!", caption, Lettering::Ink(54))
          .Object();

  // The row arranges its buttons, hence their positions of 0. Together they take 360 + 24 + 446 =
  // 830, which fits the 860 and matches the inset's width.
  GameObject& row =
      Kit::Group(panel, "Buttons", Place::At({0, -240}, {860, 144}), LayoutGroup::kOneRow, {24, 0})
          .Object();
  Kit::TextButton(row, "QuitGame", "Give up", Place::At({0, 0}, {360, 144}), Kit::Tone::Red)
      .onClick.Connect(popup, &PopupLose::QuitGame);
  MyButton& playOn = Kit::TextButton(row, "continueAdsButton", "<sprite name=\"ad\"> Play on",
                                     Place::At({0, 0}, {446, 144}), Kit::Tone::Orange);
  playOn.onClick.Connect(popup, &PopupLose::BuyMoves);
  popup.continueAdsButton = playOn.Object();
  // Moves the panel, and everything placed on it above moves along.
  AddHeroine(panel, Mood::Sad);
}

}  // namespace lunora::match3
