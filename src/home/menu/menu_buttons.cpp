#include "foundation/player/user_data_manager.h"
#include "home/menu/menu_manager.h"
#include "home/visitors/popup_claim_npc_reward.h"

namespace lunora::home {

void MenuManager::PlayMatch3ButtonClicked() {
  // WIRE: match3::PopupPrePlay::Show();
}

void MenuManager::OnShopButtonClicked() {
  // WIRE: PopupShop::Show();
}

void MenuManager::ShowPopupMyInventory() {
  // WIRE: PopupMyInventory::Show();
}

void MenuManager::OnChangeRoom() {
  // WIRE: PopupChooseRoom::Show();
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
  // WIRE: meta::PopupRateUs::Show();
}

void MenuManager::ShowPopupTask() {
  // WIRE: PopupTask::Show();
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
