#pragma once

#include <vector>

#include "foundation/popups/popups.h"

namespace lunora::meta {

class DailyRewardPanel;

/// The calendar of daily gifts. The back-end decides which day the player is on, and whether its
/// gift is still to be had.
class PopupDailyLogin : public Popup<PopupDailyLogin> {
 public:
  static constexpr PopupTemplate kTemplate{"Prefabs/Popups/PopupDailyLogin", PopupCanvas::Three};

  /// In the order of their days.
  std::vector<Ref<DailyRewardPanel>> rewardPanels;

  void InitUI();
  void Disappear(Action onClose = {}) override;
};

void BuildPopupDailyLogin(GameObject& object);

}  // namespace lunora::meta
