#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/popups/popups.h"

namespace lunora::match3 {

/// Asks before a level is given up, which costs a life and leads home.
class PopupConfirmQuit : public Popup<PopupConfirmQuit> {
 public:
  static constexpr PopupTemplate kTemplate{"Prefabs/Popups/PopupConfirmQuit", PopupCanvas::Four};

  Ref<Label> warning;
  Ref<Button> yesButton;

  /// Waits for a popup that is still opening.
  static void Show() { ShowWhenClear(); }
  /// Goes back to the lose popup, if the level is lost.
  static void Hide();

  void InitUI();
  void QuitGame();
};

void BuildPopupConfirmQuit(GameObject& object);

}  // namespace lunora::match3
