#include "online/online_managers.h"

#include "online/leaderboard/leader_board_manager.h"
#include "online/network/network_manager.h"
#include "online/record/server_record.h"

namespace lunora::online {

void BuildOnlineManagers(GameObject& scene) {
  AddPersistent<NetworkManager>(scene, "NetworkManager");
  AddPersistent<ServerRecord>(scene, "ServerRecord");
  AddPersistent<LeaderBoardManager>(scene, "LeaderBoardManager");
}

}  // namespace lunora::online
