/*
 * Carries out the question whether to give up a level. `InitUI` words the warning, `QuitGame`
 * takes the life and leads to the main scene, and `Hide` goes back to where the player was, which
 * is the lose popup if the level is already over.
 */
#include "match3/popups/popup_confirm_quit.h"

#include "foundation/frame/scene_load_manager.h"
#include "foundation/player/user_data_manager.h"
#include "match3/level/level_manager.h"
#include "match3/level/level_records.h"
#include "match3/popups/popup_lose.h"
#include "online/ads/ads_manager.h"
#include "online/analytics/beacon_manager.h"

namespace lunora::match3 {

void PopupConfirmQuit::Hide() {
  // A tap during an animation, or once the popup is closed, is dropped.
  if (Service<PopupState>().IsAnimating || !IsOpen()) return;
  Instance()->Disappear([] {
    if (LevelManager::THIS().gameStatus() == GameState::GameOver) PopupLose::Show();
  });
}

void PopupConfirmQuit::InitUI() {
  warning->text = UserDataManager::Instance()->IsUnlimitedLives()
                      ? "Your lives are unlimited for now."
                      : "You will lose a life!";
}

void PopupConfirmQuit::QuitGame() {
  // The popup stays until the scene goes, and must not take a second life meanwhile.
  yesButton->interactable = false;
  online::BeaconManager::PushEventMatchGame(online::EVENT_TRACKING::level_quit,
                                            LevelManager::THIS().currentLevel);
  UserDataManager& player = *UserDataManager::Instance();
  // Brings the lives up to date first, so that the one spent comes off the current count.
  player.CalculateLiveRecoveryTime();
  player.SpendLive();
  // Saved before the ad, so that the record does not depend on how long the ad takes.
  SaveLevelEnd();
  online::AdsManager::Instance()->ShowInterstitial(
      [] { SceneLoadManager::Instance()->LoadScene(SceneName::Main); }, true);
}

}  // namespace lunora::match3
