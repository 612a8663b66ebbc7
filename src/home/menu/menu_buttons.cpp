/*
 * Answers the home's buttons, mostly by opening the matching popup. The handlers keep no state and
 * take their signature from the main menu's wiring, which connects them as plain member functions
 * without arguments. The two Mock methods differ: they take an amount and pass it directly to the
 * player's record.
 */
#include "foundation/player/user_data_manager.h"
#include "home/chapters/popup_choose_room.h"
#include "home/inventory/popup_my_inventory.h"
#include "home/menu/menu_manager.h"
#include "home/shop/popup_shop.h"
#include "home/tasks/popup_task.h"
#include "home/visitors/popup_claim_npc_reward.h"
#include "match3/popups/popup_pre_play.h"
#include "meta/daily/popup_daily_login.h"
#include "meta/leaderboard/popup_leaderboard.h"
#include "meta/prompts/popup_rate_us.h"
#include "meta/settings/popup_settings.h"
#include "meta/wheel/popup_lucky_wheel.h"

namespace lunora::home {

void MenuManager::PlayMatch3ButtonClicked() {
  match3::PopupPrePlay::Show();
}

void MenuManager::OnShopButtonClicked() {
  PopupShop::Show();
}

void MenuManager::ShowPopupMyInventory() {
  PopupMyInventory::Show();
}

// Opens the chooser and changes nothing itself; the switch to another room is made by
// ChangeRoomClicked, which reloads the scene.
void MenuManager::OnChangeRoom() {
  PopupChooseRoom::Show();
}

void MenuManager::ShowPopupLuckyWheel() {
  meta::PopupLuckyWheel::Show();
}

void MenuManager::ShowPopupDailyReward() {
  meta::PopupDailyLogin::Show();
}

void MenuManager::OnLeaderboardButtonClicked() {
  meta::PopupLeaderboard::Show();
}

void MenuManager::OnSettingButtonClicked() {
  meta::PopupSettings::Show();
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

// Passes the amount on as it is, without a check of its own.
void MenuManager::MockAddGold(int value) {
  UserDataManager::Instance()->AddGold(value);
}

void MenuManager::MockAddStar(int value) {
  UserDataManager::Instance()->AddStar(value);
}

}  // namespace lunora::home
