/*
 * Fills the offer tab once, on Start: products that the store does not know are skipped, and each
 * remaining row is dressed and filled before it is shown.
 */
#include "meta/offers/offer_panel.h"

#include "foundation/config/game_data_manager.h"
#include "meta/offers/offer_item.h"
#include "meta/offers/offer_rules.h"
#include "meta/themes/themeable.h"

namespace lunora::meta {

void OfferPanel::Start() {
  for (const std::string& id :
       OfferTabProducts(GameDataManager::Instance()->GameConfigData.listPlan)) {
    if (!Service<Store>().FindProduct(id)) continue;
    OfferItem& row = offerSample(id);
    // A decoration has all its themed parts changed, another Halloween offer just the row's own.
    if (IsHalloweenDecoration(id)) {
      DressForHalloween(row.Object());
    } else if (IsHalloween(id)) {
      row.Object().Get<Themeable>()->SetTheme(Theme::Halloween);
    }
    overlays.Fill(row, id);
    row.Object().SetActive(true);
  }
}

}  // namespace lunora::meta
