/*
 * Shows the rewards pending in the player's record and hands them over on a claim. InitUI spawns a
 * row for each entry, and OnConfirmClaimClicked reduces that same list to the kinds it grants
 * before UserDataManager adds them. The popup keeps no list of its own, so both steps work on the
 * record as it stands at that moment.
 */
#include "home/inventory/popup_receive_reward.h"

#include "engine/resources/resources.h"
#include "engine/scene/pool.h"
#include "foundation/config/game_data_manager.h"
#include "foundation/kit/controls.h"
#include "foundation/kit/kit.h"
#include "foundation/kit/window.h"
#include "foundation/player/user_data_manager.h"
#include "home/shop/furniture_display.h"

namespace lunora::home {

void RewardItem::SetData(const RewardDataOOP& reward) {
  if (reward.type != RewardType::Furniture) {
    _rewardImage->sprite = Resources::LoadSprite("Icons/gift");
    // The row comes from a pool and may still carry the name of an earlier reward.
    return _rewardNameTxt->text.clear();
  }
  const FurniturePtr entry = GameDataManager::Instance()->GameConfigData.FindFurniture(reward.id);
  // The config may have no furniture with this id; the row then shows the lock and an empty name
  // instead of reading a null entry.
  _rewardImage->sprite = entry ? IconOrLock(entry->id) : LockSprite();
  _rewardNameTxt->text = entry ? entry->furnName : "";
}

void PopupReceiveReward::InitUI() {
  Pool::DespawnChildren(*layoutContainTransform);
  for (const auto& reward : UserDataManager::Instance()->UserData.userRewardData.listRewardItem) {
    Pool::Spawn<RewardItem>(RewardItem::kTemplatePath, *layoutContainTransform)->SetData(reward);
  }
}

void PopupReceiveReward::OnConfirmClaimClicked() {
  UserDataManager& player = *UserDataManager::Instance();
  // Other kinds leave the record here without being granted. This has to come before the call
  // below, which is left with furniture and gold alone.
  std::erase_if(player.UserData.userRewardData.listRewardItem, [](const RewardDataOOP& reward) {
    return reward.type != RewardType::Furniture && reward.type != RewardType::Gold;
  });
  player.DoAddListRewardItemToUserData();
  Hide();
}

void BuildRewardItem(GameObject& object) {
  object.size = {272, 310};
  auto& row = object.Add<RewardItem>();
  Kit::Picture(object, "card", "UI/card", Place::Fill());
  row._rewardImage = Kit::Picture(object, "_rewardImage", "", Place::At({0, 30}, {208, 208}));
  row._rewardNameTxt =
      Kit::Text(object, "_rewardNameTxt", "", Place::At({0, -106}, {244, 44}), Lettering::Ink(32));
}

void BuildPopupReceiveReward(GameObject& object) {
  auto& popup = object.Add<PopupReceiveReward>();
  GameObject& panel = Kit::WindowPopup(popup, "Rewards", {1260, 680}).panel;
  popup.layoutContainTransform = Kit::ScrollList(panel, "rewards", Place::At({0, 70}, {1140, 320}),
                                                 LayoutGroup::kOneRow, {16, 0})
                                     .content;
  // Shares the list's centre and is 24 larger each way, so a rim of 12 shows all round. As it is
  // added after the list, it is moved back among its siblings to lie behind the rewards.
  Kit::Picture(panel, "shelf", "UI/inset", Place::At({0, 70}, {1164, 344}))
      .Object()
      .SetSiblingIndex(1);
  Kit::TextButton(panel, "OnConfirmClaimClicked", "Claim", Place::At({0, -194}, {400, 136}))
      .onClick.Connect(popup, &PopupReceiveReward::OnConfirmClaimClicked);
}

}  // namespace lunora::home
