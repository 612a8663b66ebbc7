#include "meta/templates.h"

#include "engine/scene/templates.h"
#include "meta/daily/popup_daily_login.h"
#include "meta/prompts/popup_confirm_yes_no.h"
#include "meta/prompts/popup_loading_scene.h"
#include "meta/prompts/popup_rate_us.h"
#include "meta/prompts/popup_test.h"
#include "meta/leaderboard/popup_leaderboard.h"
#include "meta/offers/popup_offer.h"
#include "meta/reward/popup_reward_receiving_manager.h"
#include "meta/settings/popup_settings.h"
#include "meta/tooltips/tooltip_controller.h"
#include "meta/tooltips/tooltip_mouse_hover.h"
#include "meta/wheel/popup_lucky_wheel.h"

namespace lunora::meta {

void RegisterMetaTemplates() {
  const auto add = [](std::string_view path, Builder build) {
    Templates::Register(std::string(path), std::move(build));
  };
  add(PopupDailyLogin::kTemplate.path, BuildPopupDailyLogin);
  add(PopupLeaderboard::kTemplate.path, BuildPopupLeaderboard);
  add(PopupOffer::kTemplate.path, BuildPopupOffer);
  add(PopupLuckyWheel::kTemplate.path, BuildPopupLuckyWheel);
  add(PopupConfirmYesNo::kTemplate.path, BuildPopupConfirmYesNo);
  add(PopupRateUs::kTemplate.path, BuildPopupRateUs);
  add(PopupLoadingScene::kTemplate.path, BuildPopupLoadingScene);
  add(PopupTest::kTemplate.path, BuildPopupTest);
  add(PopupRewardReceivingManager::kTemplate.path, BuildPopupRewardReceiving);
  add(PopupSettings::kTemplate.path, BuildPopupSettings);
  add(TooltipDialog::kTemplatePath, BuildTooltipDialog);
  add(TooltipMouseHoverBox::kTemplatePath, BuildTooltipMouseHoverBox);
}

}  // namespace lunora::meta
