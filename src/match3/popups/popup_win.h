#pragma once

#include "engine/ui/label.h"
#include "foundation/popups/popups.h"

namespace lunora::match3 {

/// The gold for winning `level` with `moveLeft` moves or seconds to spare.
int GoldForWin(int level, int moveLeft);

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
  /// Shows `gold` more, and pays it once the player has had a moment to see that.
  void Award(int gold);
  void PayOwedGold();
  void GoOn();

  /// The gold that is shown, and how much of it is not in the record yet.
  int goldGain_ = 0;
  int goldOwed_ = 0;
};

void BuildPopupWin(GameObject& object);

}  // namespace lunora::match3
