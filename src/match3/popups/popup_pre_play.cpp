/*
 * Handles the popup from which a level is started. `InitUI` fills the title, the bonus slots and
 * the refill button from the player's record. Play writes the bonus choices back and loads the
 * game scene, and closing either hides the popup or leaves for the main scene, depending on the
 * scene it lies over.
 */
#include "match3/popups/popup_pre_play.h"

#include <fmt/format.h>

#include "engine/resources/prefs.h"
#include "engine/scene/scenes.h"
#include "foundation/audio/sounds.h"
#include "foundation/frame/game_constants.h"
#include "foundation/frame/scene_load_manager.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/popups/toast.h"
#include "foundation/tutorial/tutorial_state.h"
#include "match3/boosters/bonus_item.h"
#include "online/ads/ads_manager.h"
#include "online/analytics/beacon_manager.h"

namespace lunora::match3 {
namespace {

using online::BeaconManager;
using online::EVENT_TRACKING;

// The refill button's label in the view says "+5" as plain text, so the two must change together.
constexpr int kRefilledLives = 5;

bool IsOverLevel() {
  return Scenes::CurrentName() == ToString(SceneName::game);
}

/// The record's count may be as old as the last time that the top bar showed.
bool IsOutOfLives() {
  UserDataManager& player = *UserDataManager::Instance();
  // Lives that have come back with time are counted in before the test for 0.
  player.CalculateLiveRecoveryTime();
  return player.UserData.lives == 0;
}

}  // namespace

void PopupPrePlay::InitUI() {
  const UserDataManager& player = *UserDataManager::Instance();
  gameBg->SetActive(IsOverLevel());
  titleText->text = fmt::format("LEVEL {}", player.Level());

  const std::vector<UserBonusData>& entries = player.UserData.bonusData;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Slots are built on demand and then reused. With two slots and three entries, `i` = 2 adds
    // the third, so the index below is valid.
    if (i == bonusItems.size()) bonusItems.emplace_back(BuildBonusItem(*bonusGroup, i));
    bonusItems[i]->Init(entries[i]);
  }
  refillLiveButton->SetActive(IsOutOfLives());
}

void PopupPrePlay::OnPlayButtonClicked() {
  UserDataManager& player = *UserDataManager::Instance();
  // Unlimited lives let the player in even at 0.
  if (IsOutOfLives() && !player.IsUnlimitedLives()) return Toast::Show("Not enough lives to play");

  // Must come before the scene is loaded, while the slots still hold the player's choices.
  for (const Ref<BonusItem>& slot : bonusItems) player.UpdateBonusData(slot->data);
  SceneLoadManager::Instance()->LoadScene(SceneName::game);
  Sounds::Instance()->PauseSound();
}

void PopupPrePlay::OnRefillLiveButtonClicked() {
  BeaconManager::PushEventByName(EVENT_TRACKING::ads_more_lives_clicked);
  // A life may have returned since the popup opened; then no ad is shown and the button goes.
  if (!IsOutOfLives()) return refillLiveButton->SetActive(false);

  // Captures the button alone: the lives are granted even if the popup has gone by then.
  online::AdsManager::Instance()->ShowRewardAd([button = refillLiveButton](online::AdShowResult) {
    UserDataManager::Instance()->AddLives(kRefilledLives);
    if (button) button->SetActive(false);
    BeaconManager::PushEventByName(EVENT_TRACKING::ads_more_lives_complete);
  });
}

void PopupPrePlay::OnClose() {
  const int tutorialStep = Prefs::GetInt(GameConstants::TUTORIAL_STATE);
  // In this tutorial step the close button does nothing, which leaves Play as the way on.
  if (tutorialStep == static_cast<int>(TutorialState::PreGamePlay)) return;
  // Behind the popup lies a finished level, so there is no game to return to.
  if (IsOverLevel()) return SceneLoadManager::Instance()->LoadScene(SceneName::Main);
  Hide();
}

}  // namespace lunora::match3
