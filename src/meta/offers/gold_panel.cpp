/*
 * Fills the shop's gold tab: Start makes a card for each store product that IsGoldPack accepts,
 * and Init fills it from the back-end's plan. Whenever the tab is enabled with no ad claims left,
 * the ad card is taken away.
 */
#include "meta/offers/gold_panel.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/resources/resources.h"
#include "foundation/audio/sounds.h"
#include "foundation/config/game_data_manager.h"
#include "foundation/frame/sprite_asset.h"
#include "meta/offers/offer_rules.h"
#include "online/store/ads_shop.h"

namespace lunora::meta {

void GoldItem::Init(const std::string& productId) {
  iapItem->SetProductId(productId);
  iapItem->purchaseComplete = [] { Audio::Play(Sounds::Sfx_Collect_Claim); };
  iconImg->sprite = Resources::LoadSprite("Store/" + productId);

  const IAPPlan* plan = FindPlan(GameDataManager::Instance()->GameConfigData.listPlan, productId);
  if (plan) amount->text = fmt::format("<sprite name=\"{}\"> x {}", SpriteAsset::COIN, plan->gold);
  // Nobody should pay for a pack without knowing what is in it.
  iapItem->Object().SetActive(plan != nullptr);
}

void GoldPanel::OnEnable() {
  // The search includes inactive objects, as an earlier call may have hidden the card already.
  auto* adCard = Object().GetInChildren<online::AdsShop>(Include::Inactive);
  if (online::AdsShop::ClaimsLeft() > 0) return;
  adCard->Object().SetActive(false);
  // The list is built 200 right of the centre to make room for the ad card; without the card it
  // moves to the middle.
  scrollRect->position.x = 0;
}

void GoldPanel::Start() {
  for (const Product& product : Service<Store>().Products()) {
    if (IsGoldPack(product.id)) offerSample(product.id).Init(product.id);
  }
}

}  // namespace lunora::meta
