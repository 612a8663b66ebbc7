#include "meta/daily/popup_daily_login.h"

#include "foundation/config/game_data_manager.h"
#include "foundation/hud/hud_manager.h"
#include "foundation/player/user_data_manager.h"
#include "meta/daily/daily_reward_panel.h"

namespace lunora::meta {

void PopupDailyLogin::InitUI() {
  HUDManager::Instance()->Hide();
  const auto& packs = GameDataManager::Instance()->GameConfigData.dailyLogin;
  const DailyLogin& login = UserDataManager::Instance()->DailyLogin;
  for (int day = 0; day < std::min(std::ssize(packs), std::ssize(rewardPanels)); ++day) {
    rewardPanels[day]->Init(StatusOfDay(day, login), packs[day]);
  }
}

void PopupDailyLogin::Disappear(Action onClose) {
  HUDManager::Instance()->ShowUp();
  Popups::Disappear(std::move(onClose));
}

}  // namespace lunora::meta
