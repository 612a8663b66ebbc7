/*
 * Shows the gift's amount and pays it out, either plainly or multiplied after an ad. Both ways end
 * in ClaimGift, which pays once for each showing.
 */
#include "home/visitors/popup_claim_npc_reward.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/ui/label.h"
#include "foundation/audio/sounds.h"
#include "foundation/config/game_data_manager.h"
#include "foundation/player/user_data_manager.h"
#include "online/ads/ads_manager.h"
#include "online/analytics/beacon_manager.h"

namespace lunora::home {

void PopupClaimNPCReward::InitUI() {
  gold_ = GameDataManager::Instance()->GameConfigData.npcReward.goldCount;
  // Without this reset, a popup that is shown again would refuse to pay.
  isClaimed_ = false;
  _textGold->text = fmt::format("x{}", gold_);
}

void PopupClaimNPCReward::OnAdsButtonClicked() {
  using online::BeaconManager, online::EVENT_TRACKING;
  BeaconManager::PushEventByName(EVENT_TRACKING::ads_x3_npc_clicked);
  // The popup may be gone when the ad ends, so the reference is tested before use.
  online::AdsManager::Instance()->ShowRewardAd([popup = Instance()](online::AdShowResult) {
    BeaconManager::PushEventByName(EVENT_TRACKING::ads_x3_npc_complete);
    if (popup) popup->ClaimGift(popup->gold_ * kAdMultiplier);
  });
}

void PopupClaimNPCReward::ClaimGift(int gold) {
  // Sets the flag and reads its old value together, so a second claim ends here.
  if (std::exchange(isClaimed_, true)) return;
  UserDataManager::Instance()->AddGold(gold);
  Audio::Play(Sounds::Sfx_Collect_Claim);
  Hide();
}

}  // namespace lunora::home
