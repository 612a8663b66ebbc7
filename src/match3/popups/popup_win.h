#pragma once

#include "engine/ui/label.h"
#include "foundation/popups/popups.h"

namespace lunora::match3 {

/// Pays for a won level, offers to double that for an ad, and leads on to the level's furniture
/// reward and the next level.
class PopupWin : public Popup<PopupWin> {
 public:
  static constexpr PopupTemplate kTemplate{"Prefabs/Popups/PopupWin", PopupCanvas::Three};

  Ref<Label> titleText;
  Ref<Label> goldReward;
  Ref<GameObject> x2RewardButton;

  /// Waits for a popup that is still opening.
  static void Show() { ShowWhenClear(); }
  /// Closes it after an interstitial, if one is due.
  static void Hide();

  void InitUI();
  void x2RewardLevelClicked();

 protected:
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { PayOwedGold(); }

 private:
  void Dox2GoldGain();
  /// Shows `gold` more, which is owed, and pays what is owed once the player has had a moment to
  /// see that.
  void Award(int gold);
  void PayOwedGold();
  void GoOn();

  /// The gold that is shown.
  int goldGain_ = 0;
};

void BuildPopupWin(GameObject& object);

}  // namespace lunora::match3
