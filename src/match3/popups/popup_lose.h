#pragma once

#include "engine/ui/label.h"
#include "foundation/popups/popups.h"

namespace lunora::match3 {

/// Shows what was left to do when the moves or the time ran out, and offers one continue for an ad.
class PopupLose : public Popup<PopupLose> {
 public:
  static constexpr PopupTemplate kTemplate{"Prefabs/Popups/PopupLose", PopupCanvas::Four};

  Ref<Label> titleText;
  Ref<GameObject> continueAdsButton;
  /// Says what the continue gives; the consolation stands in for it once that has been used.
  Ref<Label> moreMoves;
  Ref<GameObject> consolation;

  /// Waits for a popup that is still opening.
  static void Show() { ShowWhenClear(); }
  static void Hide(Action onClose = {});

  void InitUI();
  void BuyMoves();
  void DoContinueGame();
  void QuitGame();

 private:
  void OfferContinue(bool offered);
};

void BuildPopupLose(GameObject& object);

}  // namespace lunora::match3
