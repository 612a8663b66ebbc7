#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/popups/popups.h"

namespace lunora::match3 {

class BonusItem;

/// The only way into a level: shows its goals, lets the player choose bonuses, and offers a refill
/// to one who has no life left. It opens at home, and over the level that has just been won.
class PopupPrePlay : public Popup<PopupPrePlay> {
 public:
  static constexpr PopupTemplate kTemplate{"Prefabs/Popups/PopupPrePlay", PopupCanvas::Four};

  Ref<Label> titleText;
  /// Hides the finished level.
  Ref<GameObject> gameBg;
  Ref<GameObject> refillLiveButton;
  std::vector<Ref<BonusItem>> bonusItems;

  /// What the tutorial points at.
  Ref<GameObject> missionGroup;
  Ref<GameObject> bonusGroup;
  Ref<Button> playButton;
  Ref<Button> closeButton;

  /// Waits for a popup that is still opening.
  static void Show() { ShowWhenClear(); }

  void InitUI();
  void OnPlayButtonClicked();
  void OnRefillLiveButtonClicked();
  void OnClose();
};

void BuildPopupPrePlay(GameObject& object);

}  // namespace lunora::match3
