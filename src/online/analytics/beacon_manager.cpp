/*
 * Turns game events into analytics records. The public senders shape their arguments into
 * parameters and pass them to Push, which writes a log line and then hands the event to the
 * analytics sink. The senders are static and need no instance; the instance exists to connect the
 * button and popup signals to them.
 */
#include "online/analytics/beacon_manager.h"

#include <array>

#include "engine/core/log.h"
#include "engine/device/analytics_sink.h"
#include "foundation/kit/my_button.h"
#include "foundation/popups/popups.h"

namespace lunora::online {
namespace {

// Indexed by the enum's value, so the order here must be the order of EVENT_TRACKING.
constexpr auto kEventNames = std::to_array<std::string_view>({
    "clicked_button",
    "opened_popup",
    "level_start",
    "level_quit",
    "level_complete",
    "level_temp_failed",
    "level_really_failed",
    "ads_buy_moves_clicked",
    "ads_buy_moves_complete",
    "ads_x2_reward_level_clicked",
    "ads_x2_reward_level_complete",
    "iap_clicked",
    "iap_cancel",
    "iap_buy_complete",
    "buy_furniture",
    "place_furniture",
    "store_furniture",
    "ads_more_lucky_spin_complete",
    "ads_x2_lucky_spin_reward_complete",
    "ads_more_lives_clicked",
    "ads_more_lives_complete",
    "ads_gold_shop_clicked",
    "ads_gold_shop_complete",
    "ads_x3_npc_clicked",
    "ads_x3_npc_complete",
});
// The last event has the value 24, so 25 names are needed. This catches a missing or extra name
// but not two that are swapped, and an event added at the end must take the place of the one named
// here.
static_assert(kEventNames.size() == static_cast<size_t>(EVENT_TRACKING::ads_x3_npc_complete) + 1);

/// `subject` is what the log shows beside the event's name.
void Push(EVENT_TRACKING event, std::string_view subject,
          const std::vector<AnalyticsParameter>& parameters) {
  // Level 12 logs as "beacon: level_start 12", and an event without parameters as its name alone,
  // with no trailing space.
  Log::Info("beacon: {}{}{}", ToString(event), parameters.empty() ? "" : " ", subject);
  try {
    Service<AnalyticsSink>().LogEvent(ToString(event), parameters);
  } catch (const std::exception& error) {
    // An exception from the sink stops here. It is logged if the event had parameters, and dropped
    // silently if not.
    if (!parameters.empty()) Log::Error("Push Event ERROR : {}", error.what());
  }
}

}  // namespace

std::string_view ToString(EVENT_TRACKING event) {
  // `at` checks the range, so a value outside the enum throws instead of reading past the table.
  return kEventNames.at(static_cast<size_t>(event));
}

void BeaconManager::Awake() {
  Singleton::Awake();
  Service<ButtonEvents>().clicked.Connect(*this, [](const std::string& name) {
    PushEventClickUI(EVENT_TRACKING::clicked_button, name);
  });
  Service<PopupState>().opened.Connect(
      *this, [](const std::string& name) { PushEventClickUI(EVENT_TRACKING::opened_popup, name); });
}

void BeaconManager::PushEventByName(EVENT_TRACKING event) {
  Push(event, "", {});
}

void BeaconManager::PushEventClickUI(EVENT_TRACKING event, const std::string& name) {
  Push(event, name, {{"name", name}});
}

void BeaconManager::PushEventFurnitureInteract(EVENT_TRACKING event,
                                               const std::string& chapterIndex,
                                               const std::string& furnId,
                                               const std::string& furnName) {
  // The log shows just the furniture's name; the chapter and the id travel in the parameters.
  Push(event, furnName,
       {{"chapter_index", chapterIndex}, {"furn_id", furnId}, {"furn_name", furnName}});
}

void BeaconManager::PushEventBuyIAP(EVENT_TRACKING event, const std::string& iapId) {
  Push(event, iapId, {{"iap_id", iapId}});
}

void BeaconManager::PushEventMatchGame(EVENT_TRACKING event, int levelIndex) {
  // The level is sent as a number and turned into text for the log alone.
  Push(event, std::to_string(levelIndex), {{"level_index", levelIndex}});
}

}  // namespace lunora::online
