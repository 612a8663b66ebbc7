#include "foundation/player/user_data_manager.h"
#include "home/chapters/popup_choose_room.h"
#include "home/inventory/popup_my_inventory.h"
#include "home/menu/menu_manager.h"
#include "home/shop/popup_shop.h"
#include "home/tasks/popup_task.h"
#include "home/visitors/popup_claim_npc_reward.h"
#include "meta/prompts/popup_rate_us.h"

namespace lunora::home {

void MenuManager::PlayMatch3ButtonClicked() {
  // WIRE: match3::PopupPrePlay::Show();
}

void MenuManager::OnShopButtonClicked() {
  PopupShop::Show();
}

void MenuManager::ShowPopupMyInventory() {
  PopupMyInventory::Show();
}

void MenuManager::OnChangeRoom() {
  PopupChooseRoom::Show();
}

void MenuManager::ShowPopupLuckyWheel() {
  // WIRE: meta::PopupLuckyWheel::Show();
}

void MenuManager::ShowPopupDailyReward() {
  // WIRE: meta::PopupDailyLogin::Show();
}

void MenuManager::OnLeaderboardButtonClicked() {
  // WIRE: meta::PopupLeaderboard::Show();
}

void MenuManager::OnSettingButtonClicked() {
  // WIRE: meta::PopupSettings::Show();
}

void MenuManager::OnRateUsButtonClicked() {
  meta::PopupRateUs::Show();
}

void MenuManager::ShowPopupTask() {
  PopupTask::Show();
}

void MenuManager::OnClickNPCReward() {
  PopupClaimNPCReward::Show();
}

void MenuManager::MockAddGold(int value) {
  UserDataManager::Instance()->AddGold(value);
}

void MenuManager::MockAddStar(int value) {
  UserDataManager::Instance()->AddStar(value);
}

}  // namespace lunora::home
