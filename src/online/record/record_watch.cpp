#include "online/record/record_watch.h"

#include "foundation/player/save_mark.h"
#include "foundation/player/user_data_manager.h"
#include "online/record/server_record.h"

namespace lunora::online {
namespace {

/// In real seconds: the game's clock follows the time scale and falls behind on a slow device's
/// long frames, and the player's changes do neither.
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
