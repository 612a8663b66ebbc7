#include "online/login/login_loading.h"

#include "engine/resources/prefs.h"
#include "foundation/audio/sounds.h"
#include "foundation/frame/game_statics.h"
#include "foundation/frame/scene_load_manager.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/tutorial/basic_tutorial_manager.h"
#include "online/login/login_manager.h"
#include "online/network/network_manager.h"
#include "online/network/replies.h"
#include "online/record/server_record.h"
#include "online/store/purchases.h"

namespace lunora::online {
namespace {

constexpr float kProgressAtConfig = 0.4f;
constexpr float kProgressAtDailyLogin = 0.6f;
constexpr float kProgressAtNotifications = 0.8f;
constexpr float kProgressAtRecord = 1;

/// Sends what an earlier run could not, before the server's copy is read.
Routine CheckLastTimeSave() {
  if (Prefs::GetInt(GameStatics::kHasLoggedInKey) == 0) {
    Prefs::SetInt(GameStatics::kUploadedKey, 1);
    Prefs::SetInt(GameStatics::kHasLoggedInKey, 1);
  } else if (!ServerRecord::IsUploaded()) {
    UserDataManager::Instance()->SetIsLogin(true);
    ServerRecord::Instance()->SaveData();
    while (ServerRecord::Instance()->IsUploading()) co_await NextFrame();
  }
}

void KeepDailyLogin(const std::string& data) {
  if (const auto state = ReadDailyLogin(data)) UserDataManager::Instance()->DailyLogin = *state;
}

void KeepNotifications(const std::string& reply) {
  if (auto rewards = ReadNotifications(reply)) {
    UserDataManager::Instance()->userRankRewardData = std::move(*rewards);
  }
}

void DoWhenUserDataLoaded() {
  Sounds::ApplyVolumes();
  BasicTutorialManager::Instance()->Setup();
  UserDataManager::Instance()->SetIsLogin(true);
  // Were the next save cut short, its retry must not upload a record older than the server's.
  ServerRecord::Instance()->SaveDataPref();
  Service<Purchases>().DeliverPending();
}

void DoWhenServerRecordRead() {
  DoWhenUserDataLoaded();
  // Our record may have been kept over the server's, which is then owed it at once.
  if (!ServerRecord::IsUploaded()) ServerRecord::Instance()->SaveData();
}

}  // namespace

Routine LoadData(Ref<LoginManager> screen) {
  NetworkManager& network = *NetworkManager::Instance();
  co_await CheckLastTimeSave();

  screen->Loading(kProgressAtConfig);
  co_await network.CallAPIGetGameConfig();
  screen->Loading(kProgressAtDailyLogin);
  const RoutineHandle dailyLogin = network.CallAPILoginDaily(KeepDailyLogin);
  co_await dailyLogin;

  // The server's copy is older than ours. Rank rewards wait too: the back-end would be told that a
  // chest has been had before it could be sent the record that holds it.
  if (!ServerRecord::IsUploaded()) {
    screen->Loading(kProgressAtRecord);
    DoWhenUserDataLoaded();
    co_return;
  }

  screen->Loading(kProgressAtNotifications);
  const RoutineHandle notifications = network.CallAPIGetNotification(KeepNotifications);
  co_await notifications;
  screen->Loading(kProgressAtRecord);
  // The home waits behind the curtain until the record has come or its request has failed: what
  // it built or checked at its start from the device's copy would be out of date.
  const RoutineHandle record = network.CallAPIGetUserData(DoWhenServerRecordRead);
  SceneLoadManager::Instance()->HoldNextScene(record);
  co_await record;
  // Then the upload of what was kept over the server's copy, and only after it the rooms that a
  // back-end which lost the player lacks: it opens their chapters for the level uploaded.
  while (ServerRecord::Instance()->IsUploading()) co_await NextFrame();
  co_await ServerRecord::Instance()->GiveBackLostRooms();
}

}  // namespace lunora::online
