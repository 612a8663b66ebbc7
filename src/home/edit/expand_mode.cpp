#include <optional>
#include <utility>

#include "engine/audio/audio.h"
#include "foundation/audio/sounds.h"
#include "foundation/config/game_data_manager.h"
#include "foundation/hud/hud_manager.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/popups/toast.h"
#include "home/camera/camera_controller.h"
#include "home/edit/adjust_panel.h"
#include "home/edit/expansion_request.h"
#include "home/menu/menu_manager.h"
#include "home/room/grid_system_manager.h"
#include "online/network/network_manager.h"
#include "online/record/server_record.h"

namespace lunora::home {
namespace {

int ExpandCost(const RoomSize& room) {
  return room.ExpandCost(GameDataManager::Instance()->GameConfig.firstRoomSide);
}

bool CanConfirmExpansion() {
  return !Service<ExpansionRequest>().cost && SpendableGold() >= ExpandCost(CurrentRoomSize());
}

/// The room grows and is paid for in one step, so no save can ever hold one without the other.
void GrowAndCharge(int chapter, RoomSize before) {
  const Ref<UserDataManager> user = UserDataManager::Instance();
  RoomData& room = user->UserData.rooms.at(chapter);
  room.floorHeight = before.Expanded().length;
  room.floorWidth = before.Expanded().width;
  user->AddGold(-ExpandCost(before));
}

/// Kept with the record, as the run may end before the answer comes: the back-end would then have
/// grown the room without our charging for it, which the next login sees and settles.
void NoteExpansionAsked(int chapter, int cost) {
  UserDataOOP& record = UserDataManager::Instance()->UserData;
  RoomData room = record.rooms.at(chapter);
  room.userId = record.userId;
  record.expansionAsked = ExpansionAsked{room, cost};
}

}  // namespace

void MenuManager::SetIsOnExpand(bool value) {
  if (value != isOnExpand_) {
    value ? HUDManager::Instance()->ShowShop() : HUDManager::Instance()->Show();
  }
  isOnExpand_ = value;
  OnAdjustModeChange();
}

void MenuManager::ExpandRoom() {
  const RoomSize room = CurrentRoomSize();
  const RoomSize grown = room.Expanded();
  SetIsOnExpand(true);
  GridSystemManager::Instance()->Expand();
  CameraController::Instance()->FrameRoom(grown);
  uiMainMenu->SetActive(false);
  uiAdjutsFurn->ShowExpanding(ExpandCost(room), {grown.length, grown.width});
  uiAdjutsFurn->SetButonConfirmAvailable(CanConfirmExpansion());
}

void MenuManager::ConfirmExpansion() {
  if (!CanConfirmExpansion()) return;
  const int chapter = UserDataManager::Instance()->CurrentChapter();
  const int cost = ExpandCost(CurrentRoomSize());
  NoteExpansionAsked(chapter, cost);
  // The note is on the disk before the back-end hears of the request, or a game killed before the
  // answer would keep a grown room that it never paid for.
  if (!online::ServerRecord::Instance()->Save()) {
    UserDataManager::Instance()->UserData.expansionAsked.reset();
    return OnExpansionEnded(false);
  }
  Service<ExpansionRequest>().cost = cost;
  uiAdjutsFurn->SetButonConfirmAvailable(false);

  const auto end = [chapter, before = CurrentRoomSize()](bool accepted) {
    Service<ExpansionRequest>().cost.reset();
    // A failure stays noted: the back-end may have carried the request out and lost the answer. A
    // login meanwhile may have found it carried out, and charged for it already.
    std::optional<ExpansionAsked>& asked = UserDataManager::Instance()->UserData.expansionAsked;
    if (accepted && std::exchange(asked, std::nullopt)) GrowAndCharge(chapter, before);
    if (Instance()) Instance()->OnExpansionEnded(accepted);
  };
  online::NetworkManager::Instance()->CallAPIUpdateRoomData(
      [end] { end(true); }, [end](const std::string&) { end(false); });
}

void MenuManager::OnExpansionEnded(bool accepted) {
  if (!accepted) {
    Toast::Show("Failed to expand room");
    if (isOnExpand_) uiAdjutsFurn->SetButonConfirmAvailable(CanConfirmExpansion());
    return;
  }
  InitRoomGrid();
  if (isOnExpand_) ExitExpandMode();
  Audio::Play(Sounds::Sfx_Expand_Room);
}

void MenuManager::ExitExpandMode() {
  GridSystemManager::Instance()->ExitExpand();
  CameraController::Instance()->FrameRoom(CurrentRoomSize());
  SetIsOnExpand(false);
  ShowMainMenuUI();
}

}  // namespace lunora::home
