#include "online/record/record_watch.h"

#include "foundation/player/save_mark.h"
#include "foundation/player/user_data_manager.h"
#include "online/record/server_record.h"

namespace lunora::online {
namespace {

/// In real seconds, as a paused level stops the game's clock and not the player's changes.
constexpr double kLookEvery = 0.5;

}  // namespace

void RecordWatch::Start() {
  StartRoutine(Watch());
}

Routine RecordWatch::Watch() {
  while (true) {
    co_await RealSeconds(kLookEvery);
    const UserDataManager& player = *UserDataManager::Instance();
    if (player.IsLogin() && SaveMark::IsChanged(player.RecordAsSaved())) {
      ServerRecord::Instance()->SaveLocally();
    }
  }
}

}  // namespace lunora::online
