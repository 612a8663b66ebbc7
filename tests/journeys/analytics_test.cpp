/*
 * Plays one long session through the shop, the room, the lucky wheel, a visitor, two levels and an
 * empty stock of lives, then checks which analytics events it caused. Each expected event is
 * looked for in two places: the file of sent events, with its parameters, and the log on stderr,
 * as one line of text. The steps build on each other, so a changed step can upset those after it.
 */
#include <fstream>

#include "foundation/player/user_data_manager.h"
#include "home/menu/menu_manager.h"
#include "journeys/journey.h"

namespace lunora::playtest {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Pair;

class Analytics : public Journey {
 protected:
  // Waiting for the button first keeps the tap from coming too early, and the half second after it
  // gives the game time to respond.
  void Press(const std::string& button) {
    Run("until " + button + "\ntap " + button + "\nwait 0.5");
  }
  /// Taps `button`, and sits through the ad that it brings.
  void WatchAd(const std::string& button) {
    Press(button);
    Run("wait 5.5\npause\nresume\nwait 0.5");
  }

  /// Each event sent, as its name and its parameters.
  std::vector<std::pair<std::string, Json>> Sent() const {
    std::ifstream file(options.data / "analytics.jsonl");
    std::vector<std::pair<std::string, Json>> events;
    for (std::string line; std::getline(file, line);) {
      // A line that is not JSON, or that lacks a field, throws and so fails the test instead of
      // being skipped.
      const Json event = Json::parse(line);
      events.emplace_back(event.at("event"), event.at("parameters"));
    }
    return events;
  }
};

TEST_F(Analytics, EachEventIsSentWithItsParametersAndLogged) {
  // The levels are replaced before the game goes home. The session relies on level 2 being won and
  // level 3 being lost, even after it is continued.
  OverlayOpenLevel(2, "0/4", 1);
  OverlayOpenLevel(3, "0/1", 999);
  // The capture starts before the game does, so that no logged event is missed. It lasts until
  // `GetCapturedStderr`, and GoogleTest allows only one at a time.
  testing::internal::CaptureStderr();
  GoHome();

  // At home: the shop, the storage, the room, the wheel and a visitor.
  Run("set gold 1000");
  Press("shopBtn");
  // From here to `RemoveAdjustFurn` the bed is bought, placed and stored, which accounts for the
  // three furniture events.
  Press("cottage.bed");
  Press("confirmBtn");
  Press("ButtonRightEvent");
  Press("cottage.bed");
  Press("RemoveAdjustFurn");
  Press("shopBtn");
  Press("GoldTab");
  // This ad is passed by waiting alone, without the pause and resume of `WatchAd`.
  Run("wait 0.5\ntap OnAdsShopRewardsClicked\nwait 12");
  // The same product is first cancelled and then bought, to get both outcomes.
  Run("tap gold_handful\nuntil storeCancel\ntap storeCancel\nwait 1");
  Run("tap gold_handful\nuntil storeBuy\ntap storeBuy\nwait 1");
  Press("closeButton");
  Press("ShowPopupLuckyWheel");
  Run("tap spinButton");
  WatchAd("doubleRewardBtn");
  Run("until OnPointerClick\ntap OnPointerClick");
  WatchAd("spinButtonAds");
  Run("until OnPointerClick\ntap OnPointerClick\nuntil closeButton\ntap closeButton\nwait 1");
  home::MenuManager::Instance()->OnClickNPCReward();
  WatchAd("OnAdsButtonClicked");

  // A level won and doubled, and the next lost, continued and given up.
  Run("wait 1\nset level 2\ntap playMatch3Btn");
  Press("playButton");
  Run("until Playing\nplay\nuntil PopupWin");
  WatchAd("x2RewardButton");
  Run("tap closeButton");
  Press("playButton");
  Run("until Playing\nplay");
  // The first time, the question about quitting is closed again, which leads back to the offer to
  // continue. Only after the continued game is lost too does `yesButton` give up.
  Press("QuitGame");
  Run("until yesButton\ntap closeButton");
  WatchAd("continueAdsButton");
  Run("until Playing\nplay");
  Press("QuitGame");
  Press("yesButton");
  Run("until Main\nhome");

  // Out of lives, an ad brings them back.
  while (UserDataManager::Instance()->UserData.lives > 0) UserDataManager::Instance()->SpendLive();
  Run("tap playMatch3Btn");
  WatchAd("refillLiveButton");
  const std::string log = testing::internal::GetCapturedStderr();

  // An event without parameters has an empty object; a default `Json` is null and would not be
  // equal to it.
  const Json none = Json::object();
  // The chapter is a string while `level_index` below is a number, and the comparison tells them
  // apart.
  const Json bed = {
      {"chapter_index", "0"}, {"furn_id", "cottage.bed"}, {"furn_name", "Patchwork Bed"}};
  const Json product = {{"iap_id", "gold_handful"}};
  const struct {
    const char* event;
    Json parameters;
    std::string logged;
  } events[] = {
      {"clicked_button", {{"name", "shopBtn"}}, "clicked_button shopBtn"},
      {"opened_popup", {{"name", "PopupShop"}}, "opened_popup PopupShop"},
      {"level_start", {{"level_index", 2}}, "level_start 2"},
      {"level_quit", {{"level_index", 3}}, "level_quit 3"},
      {"level_complete", {{"level_index", 2}}, "level_complete 2"},
      {"level_temp_failed", {{"level_index", 3}}, "level_temp_failed 3"},
      {"level_really_failed", {{"level_index", 3}}, "level_really_failed 3"},
      {"ads_buy_moves_clicked", none, "ads_buy_moves_clicked"},
      {"ads_buy_moves_complete", none, "ads_buy_moves_complete"},
      {"ads_x2_reward_level_clicked", none, "ads_x2_reward_level_clicked"},
      {"ads_x2_reward_level_complete", none, "ads_x2_reward_level_complete"},
      {"iap_clicked", product, "iap_clicked gold_handful"},
      {"iap_cancel", product, "iap_cancel gold_handful"},
      {"iap_buy_complete", product, "iap_buy_complete gold_handful"},
      {"buy_furniture", bed, "buy_furniture Patchwork Bed"},
      {"place_furniture", bed, "place_furniture Patchwork Bed"},
      {"store_furniture", bed, "store_furniture Patchwork Bed"},
      {"ads_more_lucky_spin_complete", none, "ads_more_lucky_spin_complete"},
      {"ads_x2_lucky_spin_reward_complete", none, "ads_x2_lucky_spin_reward_complete"},
      {"ads_more_lives_clicked", none, "ads_more_lives_clicked"},
      {"ads_more_lives_complete", none, "ads_more_lives_complete"},
      {"ads_gold_shop_clicked", none, "ads_gold_shop_clicked"},
      {"ads_gold_shop_complete", none, "ads_gold_shop_complete"},
      {"ads_x3_npc_clicked", none, "ads_x3_npc_clicked"},
      {"ads_x3_npc_complete", none, "ads_x3_npc_complete"},
  };
  const auto sent = Sent();
  for (const auto& [event, parameters, logged] : events) {
    // One match is enough: order, repeats and other events are not checked.
    EXPECT_THAT(sent, Contains(Pair(event, parameters))) << event;
    // The newline ends the match, so "level_start 2" is not found in "level_start 20".
    EXPECT_THAT(log, HasSubstr("info: beacon: " + logged + "\n")) << event;
  }
}

}  // namespace
}  // namespace lunora::playtest
