/*
 * Adds four online managers to the scene through AddPersistent, and puts the ads manager as a
 * component on an ordinary child object that it creates under the scene.
 */
#include "online/online_managers.h"

#include "online/ads/ads_manager.h"
#include "online/leaderboard/leader_board_manager.h"
#include "online/network/network_manager.h"
#include "online/record/record_watch.h"
#include "online/record/server_record.h"

namespace lunora::online {

void BuildOnlineManagers(GameObject& scene) {
  AddPersistent<NetworkManager>(scene, "NetworkManager");
  AddPersistent<ServerRecord>(scene, "ServerRecord");
  AddPersistent<RecordWatch>(scene, "RecordWatch");
  AddPersistent<LeaderBoardManager>(scene, "LeaderBoardManager");
  scene.AddChild("AdsManager").Add<AdsManager>();
}

}  // namespace lunora::online
