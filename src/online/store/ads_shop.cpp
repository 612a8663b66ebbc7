/*
 * Pays gold after an ad and shows what the next one is worth and how many claims are left. The
 * count lives in the preferences, so it outlasts the card. A click with none left ends before an
 * ad is asked for. When the ad answers, the gold is added, the count lowered and both labels
 * rewritten.
 */
#include "online/store/ads_shop.h"

#include <fmt/format.h>

#include "engine/resources/prefs.h"
#include "foundation/frame/game_constants.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/util/saturate.h"
#include "online/ads/ads_manager.h"
#include "online/analytics/beacon_manager.h"

namespace lunora::online {
namespace {

constexpr int64_t kGoldPerLevel = 50;

// Level 12 gives 12 * 50 = 600. The 64-bit constant makes the product 64 bits wide, and only the
// result is clamped to an int.
int GoldPerAd() {
  return Saturate<int>(UserDataManager::Instance()->Level() * kGoldPerLevel);
}

}  // namespace

int AdsShop::ClaimsLeft() {
  return Prefs::GetInt(GameConstants::DAILY_SHOP_REWARD);
}

void AdsShop::OnAdsShopRewardsClicked() {
  if (ClaimsLeft() <= 0) return;
  AdsManager::Instance()->ShowRewardAd([self = Ref(this)](AdShowResult) {
    BeaconManager::PushEventByName(EVENT_TRACKING::ads_gold_shop_clicked);
    self->ClaimReward();
    BeaconManager::PushEventByName(EVENT_TRACKING::ads_gold_shop_complete);
  });
}

void AdsShop::TextUpdate() {
  amountGold->text = fmt::format("x{}", GoldPerAd());
  textRewardLeft->text = fmt::format("Left: {}", ClaimsLeft());
}

void AdsShop::ClaimReward() {
  UserDataManager::Instance()->AddGold(GoldPerAd());
  Prefs::SetInt(GameConstants::DAILY_SHOP_REWARD, ClaimsLeft() - 1);
  TextUpdate();
}

}  // namespace lunora::online
