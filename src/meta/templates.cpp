/*
 * Connects each popup and tooltip path of this folder with the function that builds its object.
 * Nothing is built here: the builders are only handed to the template registry, so this must run
 * before anything is instantiated from one of these paths.
 */
#include "meta/templates.h"

#include "engine/scene/templates.h"
#include "meta/daily/popup_daily_login.h"
#include "meta/leaderboard/popup_leaderboard.h"
#include "meta/offers/popup_offer.h"
#include "meta/prompts/popup_confirm_yes_no.h"
#include "meta/prompts/popup_loading_scene.h"
#include "meta/prompts/popup_rate_us.h"
#include "meta/prompts/popup_test.h"
#include "meta/reward/popup_reward_receiving_manager.h"
#include "meta/settings/popup_settings.h"
#include "meta/tooltips/tooltip_controller.h"
#include "meta/tooltips/tooltip_mouse_hover.h"
#include "meta/wheel/popup_lucky_wheel.h"

namespace lunora::meta {

void RegisterMetaTemplates() {
  // Each path comes from the constant of the type itself, so the two cannot drift apart. A new
  // popup needs its own entry here, and a path must be paired with the builder that adds that same
  // type.
  const std::pair<std::string_view, Builder> templates[] = {
      {PopupDailyLogin::kTemplate.path, BuildPopupDailyLogin},
      {PopupLeaderboard::kTemplate.path, BuildPopupLeaderboard},
      {PopupOffer::kTemplate.path, BuildPopupOffer},
      {PopupLuckyWheel::kTemplate.path, BuildPopupLuckyWheel},
      {PopupConfirmYesNo::kTemplate.path, BuildPopupConfirmYesNo},
      {PopupRateUs::kTemplate.path, BuildPopupRateUs},
      {PopupLoadingScene::kTemplate.path, BuildPopupLoadingScene},
      {PopupTest::kTemplate.path, BuildPopupTest},
      {PopupRewardReceivingManager::kTemplate.path, BuildPopupRewardReceiving},
      {PopupSettings::kTemplate.path, BuildPopupSettings},
      {TooltipDialog::kTemplatePath, BuildTooltipDialog},
      {TooltipMouseHoverBox::kTemplatePath, BuildTooltipMouseHoverBox}};
  for (const auto& [path, build] : templates) Templates::Register(path, build);
}

}  // namespace lunora::meta
