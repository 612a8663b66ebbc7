/*
 * Passes the level's start, win and loss on to analytics, the beacon manager and the log. OnEnable
 * connects one handler to each of the three signals, and the stored subscriptions keep them until
 * OnDisable clears the list.
 */
#include "match3/scene/events_listener.h"

#include "engine/core/log.h"
#include "engine/device/analytics_sink.h"
#include "match3/level/level_events.h"
#include "match3/level/level_manager.h"
#include "online/analytics/beacon_manager.h"

namespace lunora::match3 {

using online::BeaconManager;
using online::EVENT_TRACKING;

void EventsListener::AnalyticsEvent(std::string_view event, int level) {
  Guard("an analytics event", [&] {
    Service<AnalyticsSink>().LogEvent(event, {{std::string(event), level}});
  });
}

void EventsListener::OnEnable() {
  const auto report = [this](Signal<>& event, const char* name, EVENT_TRACKING tracked,
                             const char* logLine) {
    subscriptions_.push_back(event.Connect([=] {
      // The level is read when the signal fires, not when it is connected, so one subscription
      // serves whichever level is current.
      const int level = LevelManager::THIS().currentLevel;
      AnalyticsEvent(name, level);
      BeaconManager::PushEventMatchGame(tracked, level);
      Log::Info("{}{}", logLine, level);
    }));
  };
  auto& events = Service<LevelEvents>();
  report(events.OnEnterGame, "OnEnterGame", EVENT_TRACKING::level_start, "Current level: ");
  report(events.OnWin, "OnWin", EVENT_TRACKING::level_complete, "Win game lv: ");
  report(events.OnLose, "OnLose", EVENT_TRACKING::level_temp_failed, "Lose game lv: ");
}

}  // namespace lunora::match3
