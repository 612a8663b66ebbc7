/*
 * Tours the shop and the storage in one leg and the offers that greet a player in another. In
 * TourShop the order carries state along: the storage is pictured empty before anything is bought,
 * TourFurnitureShop leaves the shop open for the tabs of TourStore, and TourStorage then fills the
 * storage. TourOffers reloads the home for each offer, after setting what decides which one
 * appears.
 */
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "foundation/config/game_data_manager.h"
#include "foundation/config/reward_json.h"
#include "foundation/player/user_data_manager.h"
#include "playtest/routes.h"
#include "playtest/tour/legs.h"

namespace lunora::playtest {
namespace {

void TourFurnitureShop(Tourist& tourist) {
  tourist.Visit("shopBtn", "shop_furniture");
  tourist.Follow({"Bed"});
  // The toast is pictured early, before it fades. No gold has been added up to here, and the gold
  // for the bed comes after it.
  tourist.Visit("cottage.canopy_bed", "toast", 0.2);
  UserDataManager::Instance()->AddGold(2340);
  // Gives the toast time to go before the next piece is tapped.
  tourist.Wait(3);
  tourist.Follow({"cottage.bed"});
  tourist.Visit("increaseBtn", "buy");
  tourist.Visit("confirmBtn", "buy_done", 1.5);
  // Goes back without closing the shop, whose tabs TourStore needs.
  tourist.Follow({"ButtonLeftEvent"});
}

void TourStore(Tourist& tourist) {
  tourist.Visit("GoldTab", "shop_gold");
  tourist.Visit("OffersTab", "shop_offers");
  tourist.Visit("OnClickMore", "shop_offer_contents");
  tourist.TapAside();
  tourist.Visit("offer_cosy", "purchase_sheet");
  tourist.Visit("storeBuy", "purchase_done", 1.5);
  tourist.Follow({"OnPointerClick", "closeButton"});
}

void TourStorage(Tourist& tourist) {
  const Ref<UserDataManager> user = UserDataManager::Instance();
  user->AddNewFurnitureById("cottage.wallpaper", 1);
  // Adds the pieces that are not the cottage's. The count goes up only for those, so their numbers
  // run 2, 3, 1, 2 and so on, and the storage shows both single pieces and stacks.
  for (int count = 0; const auto& entry : GameDataManager::Instance()->GameConfigData.listFurniture)
    if (!entry->id.starts_with("cottage.")) user->AddNewFurnitureById(entry->id, ++count % 3 + 1);
  tourist.Visit("buttonPopupInventory", "storage");
  tourist.Visit("cottage.wallpaper", "confirm");
  // Answers no, so that the wallpaper is not put up.
  tourist.Follow({"OnNoButtonClicked", "closeButton"});
}

/// The back-end lists a season's plans only in that season.
void ListSeasonalPlans() {
  // Each call appends to the game's list, so a second one in the same game would list the plans
  // twice.
  for (const auto& plan : nlohmann::json::parse(*Resources::Text("backend/plans.json"))) {
    if (!plan.contains("season")) continue;
    GameDataManager::Instance()->GameConfigData.listPlan.push_back(ReadIAPPlan(plan));
  }
}

}  // namespace

void TourShop(Tourist& tourist) {
  GoHome(tourist);
  tourist.Visit("buttonPopupInventory", "storage_empty");
  tourist.Follow({"closeButton"});
  TourFurnitureShop(tourist);
  TourStore(tourist);
  TourStorage(tourist);
}

void TourOffers(Tourist& tourist) {
  GoHome(tourist);
  ListSeasonalPlans();
  const Ref<UserDataManager> user = UserDataManager::Instance();
  // Brings up the offer for a homecoming after a lost level or without one. The flag is set before
  // the load that reads it. The daily gift is never claimed in this leg, so its popup comes first
  // each time and has to be closed.
  const auto offer = [&](const std::string& name, bool lastLevelLost) {
    user->showIAP = lastLevelLost;
    Scenes::Load("Main");
    tourist.Follow({"PopupDailyLogin/closeButton"});
    tourist.Until("OnPurchaseClicked");
    tourist.Picture(name);
  };
  offer("offer_furniture", false);
  tourist.Visit("SetPreview", "offer_preview");
  tourist.TapAside();
  tourist.Follow({"closeButton"});
  offer("offer_help", true);
  tourist.Follow({"closeButton"});
  while (user->UserData.lives > 0) user->SpendLive();
  // The lives are spent by now, which this offer and the last picture, the level's popup without
  // lives, both need.
  offer("offer_hearts", true);
  tourist.Follow({"closeButton"});
  tourist.Visit("playMatch3Btn", "pre_play_no_lives");
}

}  // namespace lunora::playtest
