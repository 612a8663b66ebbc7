/*
 * Prepares what greets the player at home. NewsGreetings returns a list of actions, one for each
 * popup that is due, and leaves running them to its caller; the other functions act when called.
 * Opening a chapter runs as a routine that saves the record, waits for the upload to end and then
 * asks the back-end for the new room.
 */
#include "home/menu/greetings.h"

#include <fmt/format.h>

#include "engine/resources/prefs.h"
#include "foundation/frame/game_constants.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/sprites/asset_manager.h"
#include "foundation/tutorial/tutorial_state.h"
#include "foundation/util/helper.h"
#include "home/chapters/popup_unlock_new_chapter.h"
#include "home/menu/menu_manager.h"
#include "meta/daily/daily_claim.h"
#include "meta/offers/popup_offer.h"
#include "meta/reward/popup_reward_receiving_manager.h"
#include "meta/tooltips/tooltip_controller.h"
#include "online/leaderboard/leader_board_manager.h"
#include "online/leaderboard/rank_rewards.h"
#include "online/network/network_manager.h"
#include "online/network/try_read.h"
#include "online/record/server_record.h"

namespace lunora::home {
namespace {

void ShowChest(const RankRewardNotification& notification) {
  // The claim comes first, and if it fails no chest is shown.
  if (!online::RankRewards::Claim(notification)) return;
  const RankReward& chest = notification.rankReward;
  using Popup = meta::PopupRewardReceivingManager;
  Popup::Show(meta::DisplayListOf(chest.item, {}, chest.gold), Popup::Type::RANK_REWARD, {}, {},
              /*isDouble=*/false,
              fmt::format("You ranked {} in {} leaderboard and received ", chest.top, chest.type));
}

/// The back-end opens a chapter only for a level that has reached it, and a win leaves the new
/// level unsent: the record goes first.
Routine AskForNextRoom() {
  online::ServerRecord::Instance()->Save();
  while (online::ServerRecord::Instance()->IsUploading()) co_await NextFrame();
  online::NetworkManager::Instance()->CallAPICreateRoom([](const std::string& reply) {
    const Ref<UserDataManager> user = UserDataManager::Instance();
    const auto create = [&] {
      user->CreateChapter(reply);
      return true;
    };
    // If the reply cannot be read as a room, neither the popup nor the loading of assets follows.
    if (!online::TryRead("room", create)) return;
    // The reply may arrive after the scene and its menu are gone. The chapter is created all the
    // same, and only the popup is left out.
    if (MenuManager::Instance()) PopupUnlockNewChapter::ShowWhenClear();
    AssetManager::Instance()->LoadAsset(user->ChapterReached() + 1);
  });
}

}  // namespace

// The list runs from gift to daily reward, chests and leaderboard, leaving out what is not due:
// two rank notifications and nothing else give two actions. The gift is settled during this call,
// not when its action runs.
std::vector<Action> NewsGreetings() {
  const Ref<UserDataManager> user = UserDataManager::Instance();
  const Ref<MenuManager> menu = MenuManager::Instance();
  std::vector<Action> greetings;
  // A gift whose claim was counted while its answer was lost is paid now, and shown first.
  if (const auto gift = meta::SettleDailyClaim()) {
    greetings.emplace_back([contents = meta::ContentsOf(*gift)] {
      using Popup = meta::PopupRewardReceivingManager;
      Popup::Show(contents, Popup::Type::RECEIVE_REWARD);
    });
  }
  // The last second still counts: with an end of 5000 the popup is queued at 5000, but no longer
  // at 5001.
  if (user->DailyLogin.isReceiveReward &&
      user->DailyLogin.timestampEndToday >= Helper::CurrentUnixSeconds()) {
    greetings.emplace_back([menu] { menu->ShowPopupDailyReward(); });
  }
  for (const RankRewardNotification& notification : user->userRankRewardData) {
    // Captured by value, because the action runs after this loop and the reference may no longer
    // be valid by then.
    greetings.emplace_back([notification] { ShowChest(notification); });
  }
  if (online::LeaderBoardManager::Instance()->updateRank) {
    greetings.emplace_back([menu] { menu->OnLeaderboardButtonClicked(); });
  }
  return greetings;
}

void OpenNextChapter() {
  online::NetworkManager::Instance()->StartRoutine(AskForNextRoom());
}

void ShowOffer() {
  meta::PopupOffer::Show();
}

void WelcomeOnFirstLaunch() {
  // Only the presence of the key matters, not its value. It is written below, so later launches
  // return here.
  if (Prefs::HasKey(GameConstants::FIRST_INSTALL_KEY)) return;
  Prefs::SetInt(GameConstants::TUTORIAL_STATE, static_cast<int>(TutorialState::Welcome));
  Prefs::SetFloat(GameConstants::FIRST_INSTALL_KEY, 1);
  const meta::TooltipDialogData welcome{
      "Lunoria",
      "Lunora's Home is a simple puzzle/decorating game with hundreds of decorations available."};
  meta::TooltipController::ShowToolTip(meta::TooltipType::DIALOG, welcome);
}

}  // namespace lunora::home
