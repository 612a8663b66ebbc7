/*
 * Fills the offer popup from the plan that matches the player's current offer, and keeps the HUD
 * hidden meanwhile. InitUI hides the HUD and Disappear shows it again, while OnDisable puts the
 * overlays away. The widgets must have been built and assigned before InitUI runs.
 */
#include "meta/offers/popup_offer.h"

#include "foundation/config/game_data_manager.h"
#include "foundation/frame/game_statics.h"
#include "foundation/hud/hud_manager.h"
#include "foundation/player/user_data_manager.h"
#include "meta/offers/offer_item.h"
#include "meta/offers/offer_rules.h"

namespace lunora::meta {

void PopupOffer::InitUI() {
  // Comes before the search for the plan, so that the early return through Disappear undoes it
  // like any other closing.
  HUDManager::Instance()->Hide();
  UserDataManager& player = *UserDataManager::Instance();
  const std::string iapId = player.IAPOffer();
  const IAPPlan* plan = FindPlan(GameDataManager::Instance()->GameConfigData.listPlan, iapId);
  player.showIAP = 0;
  // A life may have come back while the offer waited for its turn.
  if (!plan) return Disappear();

  const bool isDecoration = IsHalloweenDecoration(iapId);
  if (isDecoration) DressForHalloween(Object());
  // Left empty for other bundles, whose heading is the `name` label at the same place.
  title->text = isDecoration ? plan->name : "";

  const bool isHearts = iapId == GameStatics::HEART_OFFER;
  offerIcon->sprite = isHearts ? offerHeart : offerCoin;
  heartCaption->SetActive(isHearts);
  overlays.Fill(*offerItem, iapId);
  offerItem->complete = Hide;
}

void PopupOffer::Disappear(Action onClose) {
  HUDManager::Instance()->Show();
  Popups::Disappear(std::move(onClose));
}

void PopupOffer::OnDisable() {
  overlays.Hide();
  Popups::OnDisable();
}

}  // namespace lunora::meta
