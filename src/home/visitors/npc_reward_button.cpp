#include "home/visitors/npc_reward_button.h"

#include "engine/ui/canvas.h"
#include "home/menu/menu_manager.h"
#include "home/visitors/popup_claim_npc_reward.h"

namespace lunora::home {

void NpcRewardButton::Start() {
  MenuManager::Instance()->OnAdjustModeChange.Connect(*this, &NpcRewardButton::ChangeLayer);
}

void NpcRewardButton::ChangeLayer() {
  Object().Get<Canvas>()->sorting->layer =
      MenuManager::Instance()->IsOnExpand() ? editLayer : normalLayer;
}

void NpcRewardButton::onClick() {
  const Ref<MenuManager> menu = MenuManager::Instance();
  if (menu->IsOnAdjustMode() || menu->IsOnExpand()) return;
  Object().SetActive(false);
  // The gift is gone from the visitor, so its popup must not be refused.
  PopupClaimNPCReward::ShowWhenClear();
}

}  // namespace lunora::home
