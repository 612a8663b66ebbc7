/*
 * Connects the player's record to the badges. Awake registers the readers by the names that
 * condition files use, and Start has each badger check again after either of two events. The
 * checks run later, as routines of the badgers themselves.
 */
#include "meta/badges/notification_manager.h"

#include "engine/core/service.h"
#include "foundation/frame/event_manager.h"
#include "foundation/player/user_data_manager.h"
#include "meta/badges/badge_sources.h"
#include "meta/badges/badger.h"

namespace lunora::meta {

void NotificationManager::Awake() {
  using Player = UserDataManager;
  // The class name and the keys must match the "component" and "attribute" of the conditions, or
  // those find nothing to read.
  Service<BadgeSources>().Register<Player>(
      "UserDataManager",
      {{"Gold", &Player::Gold}, {"Star", &Player::Star}, {"Level", &Player::Level}},
      {{"CanSpin", &Player::CanSpin},
       {"CanClaimDailyGift", [](Player& player) { return player.DailyLogin.isReceiveReward; }}});
}

void NotificationManager::Start() {
  for (const EventName event : {EventName::UserSpinWheel, EventName::UserChangeCheese}) {
    listeners_.push_back(EventManager::StartListening(event, [](const auto&) { ReCheckAll(); }));
  }
}

void NotificationManager::ReCheckAll() {
  for (Badger* badger : Find::All<Badger>()) badger->ReCheck();
}

}  // namespace lunora::meta
