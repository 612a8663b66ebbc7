#pragma once

#include <string>
#include <string_view>

#include "foundation/frame/singleton.h"

namespace lunora::online {

/// The analytics events. Each is sent under its member's name.
enum class EVENT_TRACKING {
  clicked_button,
  opened_popup,
  level_start,
  level_quit,
  level_complete,
  level_temp_failed,
  level_really_failed,
  ads_buy_moves_clicked,
  ads_buy_moves_complete,
  ads_x2_reward_level_clicked,
  ads_x2_reward_level_complete,
  iap_clicked,
  iap_cancel,
  iap_buy_complete,
  buy_furniture,
  place_furniture,
  store_furniture,
  ads_more_lucky_spin_complete,
  ads_x2_lucky_spin_reward_complete,
  ads_more_lives_clicked,
  ads_more_lives_complete,
  ads_gold_shop_clicked,
  ads_gold_shop_complete,
  ads_x3_npc_clicked,
  ads_x3_npc_complete,
};

std::string_view ToString(EVENT_TRACKING event);

/// Reports what players do to analytics, with one sender for each shape of parameters. No sender
/// ever fails its caller. The instance reports every button pressed and every popup opened.
class BeaconManager : public Singleton<BeaconManager> {
 public:
  static void PushEventByName(EVENT_TRACKING event);
  static void PushEventClickUI(EVENT_TRACKING event, const std::string& name);
  static void PushEventFurnitureInteract(EVENT_TRACKING event, const std::string& chapterIndex,
                                         const std::string& furnId, const std::string& furnName);
  static void PushEventBuyIAP(EVENT_TRACKING event, const std::string& iapId);
  static void PushEventMatchGame(EVENT_TRACKING event, int levelIndex);

 private:
  void Awake() override;
};

}  // namespace lunora::online
