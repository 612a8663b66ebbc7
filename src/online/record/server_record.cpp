#include "online/record/server_record.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/resources/prefs.h"
#include "foundation/config/game_data_manager.h"
#include "foundation/frame/game_statics.h"
#include "foundation/player/stash_utils.h"
#include "foundation/player/user_data_manager.h"
#include "online/network/network_manager.h"
#include "online/network/replies.h"
#include "online/record/lost_player.h"
#include "online/record/lost_rooms.h"
#include "online/record/new_server_player.h"
#include "online/record/record_environment.h"
#include "online/record/record_json.h"

namespace lunora::online {
namespace {

constexpr int kRequestsPerUpload = 3;

/// Goes to the disk at once: the app may be killed before the frame ends.
void SetUploaded(bool uploaded) {
  Prefs::SetInt(GameStatics::kUploadedKey, uploaded ? 1 : 0);
  Prefs::Save();
}

/// Our copy is now the newer one, and goes first at the next login, to the environment it is of.
void MarkUnsent() {
  RecordEnvironment::Note();
  SetUploaded(false);
}

/// Charges for an expansion that the back-end carried out while its answer could not reach us, as
/// the run that asked for it ended first. One that it has not carried out stays noted, since the
/// request may still be on its way.
void SettleExpansionAsked(UserDataOOP& record) {
  const std::optional<ExpansionAsked>& asked = record.expansionAsked;
  if (!asked) return;
  if (asked->room.userId != record.userId) {
    record.expansionAsked.reset();
    return;
  }
  const auto room = std::ranges::find(record.rooms, asked->room.chapterId, &RoomData::chapterId);
  if (room == record.rooms.end() || room->floorHeight <= asked->room.floorHeight) return;
  UserDataManager::Instance()->AddGold(-asked->cost);
  record.expansionAsked.reset();
  // The server's copy still holds that gold.
  MarkUnsent();
}

}  // namespace

bool ServerRecord::IsUploaded() {
  return Prefs::GetInt(GameStatics::kUploadedKey) != 0;
}

void ServerRecord::SelectEnvironmentOfUnsentRecord() {
  if (IsUploaded()) return;
  RecordEnvironment::Select();
}

bool ServerRecord::GetUserDataServer(std::string_view data) {
  if (!IsUploaded()) return true;
  UserDataOOP& record = UserDataManager::Instance()->UserData;
  std::optional<UserDataOOP> read = ReadServerRecord(data, record);
  if (!read) return false;
  const std::vector<RoomData> atBackEnd = read->rooms;
  if (LostPlayer::IsLost(record, *read)) {
    Log::Warn("The back-end has lost this player; the progress on the device is kept");
    LostPlayer::KeepOverBlank(record, *read);
    MarkUnsent();
  } else {
    LostRooms::KeepLarger(*read, record);
    record = std::move(*read);
    SettleExpansionAsked(record);
    RecordEnvironment::Note();
  }
  lostRooms_.reset();
  if (record.rooms != atBackEnd) lostRooms_ = RoomsToGiveBack{atBackEnd, record.rooms};
  NewServerPlayer::Forget();
  Prefs::SetString(GameStatics::PREFS_DEVICE_ID, record.deviceId);
  return true;
}

void ServerRecord::SaveData() {
  if (!UserDataManager::Instance()->IsLogin()) return;
  MarkUnsent();
  // Uploads go one after another, so that an older one cannot overtake a newer.
  if (IsUploading()) {
    outdated_ = true;
  } else {
    Upload();
  }
}

Routine ServerRecord::GiveBackLostRooms() {
  if (!lostRooms_) co_return;
  const auto [atBackEnd, held] = *std::exchange(lostRooms_, std::nullopt);
  co_await LostRooms::Restore(atBackEnd, held);
}

bool ServerRecord::SaveDataPref() {
  return UserDataManager::Instance()->IsLogin() && StashUtils::SaveDataFildAndPref();
}

bool ServerRecord::IAPReward(std::string_view data, const std::string& transactionId) {
  const std::optional<IAPPlan> plan = ReadPurchase(data);
  UserDataManager& player = *UserDataManager::Instance();
  // After a logout the next login would replace the record, and the reward with it.
  if (!plan || !player.IsLogin()) return false;
  player.AddGold(plan->gold);
  player.AddReward(plan->item);
  player.AddFurnitureReward(plan->furniture);
  player.UserData.grantedPayments.push_back(transactionId);
  return true;
}

void ServerRecord::GetListPayment(std::string_view data) {
  const auto paid = ReadPaidProducts(data);
  if (!paid) return;
  for (IAPPlan& plan : GameDataManager::Instance()->GameConfigData.listPlan) {
    const bool onceOnly =
        plan.iapId.find("offer") != std::string::npos && plan.iapId != GameStatics::HEART_OFFER;
    if (onceOnly && std::ranges::count(*paid, plan.iapId) > 0) plan.isBought = true;
  }
}

void ServerRecord::OnApplicationPause(bool paused) {
  if (!UserDataManager::Instance()->IsLogin()) return;
  Log::Info("Paused: {}", paused);
  if (paused) Save();
}

bool ServerRecord::Save() {
  // This comes first, to mark the server's copy as the older before the local one changes.
  SaveData();
  return SaveDataPref();
}

bool ServerRecord::SaveLocally() {
  if (!UserDataManager::Instance()->IsLogin()) return false;
  MarkUnsent();
  // An upload under way is of the record before the change, and must not vouch for it.
  if (IsUploading()) outdated_ = true;
  return StashUtils::SaveDataFildAndPref();
}

void ServerRecord::Upload() {
  requestsInFlight_ = kRequestsPerUpload;
  allAccepted_ = true;
  outdated_ = false;

  const OnOutcome onEnd = [self = Ref(this)](bool accepted) { self->OnRequestEnded(accepted); };
  NetworkManager& network = *NetworkManager::Instance();
  network.CallAPIUpdateUserData(onEnd);
  network.CallAPIUpdateItems(onEnd);
  network.CallAPIUpdateFurniture(onEnd);
}

void ServerRecord::OnRequestEnded(bool accepted) {
  allAccepted_ = allAccepted_ && accepted;
  if (--requestsInFlight_ > 0) return;
  if (outdated_) {
    Upload();
  } else if (allAccepted_) {
    SetUploaded(true);
  }
}

}  // namespace lunora::online
