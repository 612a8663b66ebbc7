/*
 * Builds a popup with a picture and a close button, and keeps the window's title label for InitUI.
 */
#include "meta/prompts/popup_test.h"

#include "foundation/kit/kit.h"
#include "foundation/kit/window.h"

namespace lunora::meta {

void BuildPopupTest(GameObject& object) {
  auto& popup = object.Add<PopupTest>();
  const auto window = Kit::WindowPopup(popup, "", {900, 640});
  // The window starts with an empty title; InitUI writes through this reference, so it has to be
  // set here.
  popup.titleText = window.title;
  Kit::Picture(window.panel, "heroine", "Heroine/lunoria", Place::At({0, -16}, {340, 460}));
  Kit::CloseButton(window.panel).onClick.Connect(popup, [] { PopupTest::Hide(); });
}

}  // namespace lunora::meta
