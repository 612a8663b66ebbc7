/*
 * Visits popups and tooltips by calling their `Show` methods directly and takes a picture of each.
 * It begins at the home, because the tooltips' part goes on from there through the settings
 * button. The steps depend on their order: most popups are closed before the next is shown, and
 * the rewards are queued before the popup that hands them out.
 */
#include "engine/input/input_state.h"
#include "engine/scene/find.h"
#include "foundation/player/user_data_manager.h"
#include "home/inventory/popup_receive_reward.h"
#include "home/shop/popup_furniture.h"
#include "home/shop/popup_shop_furniture.h"
#include "meta/prompts/popup_loading_scene.h"
#include "meta/prompts/popup_test.h"
#include "meta/tooltips/tooltip_controller.h"
#include "playtest/routes.h"
#include "playtest/tour/legs.h"

namespace lunora::playtest {
namespace {

void TourTooltips(Tourist& tourist) {
  const meta::TooltipDialogData line{"Lunoria", "Welcome! Shall we make this place a home?"};
  meta::TooltipController::ShowToolTip(meta::TooltipType::DIALOG, line);
  tourist.Picture("tooltip_dialog");
  tourist.Follow({"OnClickDialog", "OnSettingButtonClicked"});

  constexpr long kFinger = 0;
  // Waits for the button first, as the result of `Find::Named` is used unchecked.
  tourist.Until("CopyIDButton");
  const Vec2 button = Find::Named("CopyIDButton")->ScreenPosition();
  // The finger stays down while the picture is taken, and is lifted before the next control is
  // followed.
  Service<InputState>().FingerDown(kFinger, button);
  tourist.Picture("tooltip_hover");
  Service<InputState>().FingerUp(kFinger, button);
  tourist.Follow({"closeButton"});
}

}  // namespace

void TourAsides(Tourist& tourist) {
  GoHome(tourist);
  TourTooltips(tourist);

  const Ref<UserDataManager> user = UserDataManager::Instance();
  user->AddOneRewardToListTemp({.id = "cottage.stool", .quantity = 2});
  user->AddOneRewardToListTemp({.type = RewardType::Gold, .quantity = 400});
  home::PopupReceiveReward::Show();
  tourist.Picture("pending_rewards", 3);
  tourist.Follow({"OnConfirmClaimClicked"});
  tourist.Picture("flying_coins", 0.5);
  tourist.Wait(3);

  home::PopupShopFurniture::Show();
  tourist.Picture("furniture_catalogue");
  tourist.Follow({"closeButton"});
  meta::PopupTest::Show();
  tourist.Picture("sample_popup");
  tourist.Follow({"closeButton"});
  home::PopupFurniture::Show("cottage.bed");
  tourist.Picture("new_furniture");
  tourist.Wait(2);
  // No step closes this popup, so it comes last.
  meta::PopupLoadingScene::Show(SceneName::Login);
  tourist.Picture("loading_popup");
}

}  // namespace lunora::playtest
