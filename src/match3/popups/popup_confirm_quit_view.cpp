/*
 * Builds the window of the give-up popup and connects its buttons. The red button leads to
 * `QuitGame` and the close button to the static `Hide`, while the warning stays empty until
 * `InitUI` writes it.
 */
#include "foundation/kit/window.h"
#include "match3/popups/heroine.h"
#include "match3/popups/popup_confirm_quit.h"

namespace lunora::match3 {

void BuildPopupConfirmQuit(GameObject& object) {
  auto& popup = object.Add<PopupConfirmQuit>();
  GameObject& panel = Kit::WindowPopup(popup, "Give up?", {860, 720}).panel;

  Kit::Picture(panel, "Heart", "LevelPopups/broken_heart", Place::At({0, 125}));
  popup.warning =
      Kit::Text(panel, "warning", "", Place::At({0, -70}, {740, 80}), Lettering::Ink(54));
  // Kept in the popup because `QuitGame` has to switch it off.
  popup.yesButton = Kit::TextButton(panel, "yesButton", "Go home", Place::At({0, -220}, {420, 144}),
                                    Kit::Tone::Red);
  popup.yesButton->onClick.Connect(popup, &PopupConfirmQuit::QuitGame);
  Kit::CloseButton(panel).onClick.Connect(popup, [] { PopupConfirmQuit::Hide(); });
  AddHeroine(panel, Mood::Sad);
}

}  // namespace lunora::match3
