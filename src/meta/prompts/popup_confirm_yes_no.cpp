/*
 * Builds the yes-or-no popup and passes the answer to the caller. Both buttons lead to Answer,
 * which runs the callback inside Guard and then hides the popup.
 */
#include "meta/prompts/popup_confirm_yes_no.h"

#include "foundation/kit/kit.h"
#include "foundation/kit/window.h"

namespace lunora::meta {

// Without a callback the popup just closes. The callback runs first, so it still finds the popup
// open.
void PopupConfirmYesNo::Answer(bool confirmed) {
  // A copy, as the callback may show the popup anew and so replace itself.
  if (const auto onResult = onResult_) Guard("an answer", [&] { onResult(confirmed); });
  Hide();
}

void BuildPopupConfirmYesNo(GameObject& object) {
  auto& popup = object.Add<PopupConfirmYesNo>();
  GameObject& panel = Kit::WindowPopup(popup, "Are you sure?", {1060, 620}).panel;
  Kit::Picture(panel, "picture", "Prompts/wallpaper", Place::At({-290, 70}));
  Kit::Text(panel, "question", "Hang this wallpaper?\nThe old one goes back into your storage.",
            Place::At({170, 70}, {580, 240}), Lettering::Ink(46).Wrapped());
  // Both buttons are 360 wide and stand 210 to either side of the middle, which leaves 420 - 360 =
  // 60 between them.
  Kit::TextButton(panel, "OnNoButtonClicked", "No", Place::At({-210, -166}, {360, 136}),
                  Kit::Tone::Red)
      .onClick.Connect(popup, &PopupConfirmYesNo::OnNoButtonClicked);
  Kit::TextButton(panel, "OnYesButtonClicked", "Yes", Place::At({210, -166}, {360, 136}))
      .onClick.Connect(popup, &PopupConfirmYesNo::OnYesButtonClicked);
}

}  // namespace lunora::meta
