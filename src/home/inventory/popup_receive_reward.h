#pragma once

#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/player/user_data.h"
#include "foundation/popups/popups.h"

namespace lunora::home {

/// One pending reward. Only furniture has a picture and a name to show.
class RewardItem : public Component {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/Rows/RewardItem";

  Ref<Image> _rewardImage;
  Ref<Label> _rewardNameTxt;

  void SetData(const RewardDataOOP& reward);
};

/// Lists the record's pending rewards, and grants their furniture and gold when they are claimed.
class PopupReceiveReward : public Popup<PopupReceiveReward> {
 public:
  static constexpr PopupTemplate kTemplate{"Prefabs/Popups/PopupReceiveReward", PopupCanvas::Three};

  Ref<GameObject> layoutContainTransform;

  void InitUI();
  void OnConfirmClaimClicked();
};

void BuildRewardItem(GameObject& object);
void BuildPopupReceiveReward(GameObject& object);

}  // namespace lunora::home
