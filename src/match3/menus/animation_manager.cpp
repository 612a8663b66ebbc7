/*
 * Drives the level's menus by the name of the object it sits on. The end of an animation or a
 * press of a button closes the menu, and where the name calls for it also moves `LevelManager` to
 * another state, opens the next menu or loads the main scene. Whatever costs gems goes through
 * `TrySpendGems`, which takes either the whole price or nothing.
 */
#include "match3/menus/animation_manager.h"

#include "engine/motion/animator.h"
#include "engine/scene/find.h"
#include "foundation/frame/scene_load_manager.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/popups/toast.h"
#include "match3/effects/sound_base.h"
#include "match3/level/level_manager.h"
#include "match3/menus/rewarded_button.h"

namespace lunora::match3 {
namespace {

constexpr int kSwishIn = 0;
constexpr int kSwishOut = 1;
constexpr int kGemsToGoOn = 12;

void ShowMenu(std::string_view name) {
  // A closed menu is an inactive object, so the search has to include those. An unknown name does
  // nothing.
  if (GameObject* menu = Find::Named(name, Include::Inactive)) menu->SetActive(true);
}

/// Without enough gems it says so, and gives false.
bool TrySpendGems(int price) {
  // Having exactly the price is enough: 12 gems pay for 12 and leave 0.
  if (Service<LevelCounters>().Gems < price) {
    Toast::Show("Not enough gems");
    return false;
  }
  InitScript::Instance()->SpendGems(price);
  return true;
}

}  // namespace

void AnimationManager::OnFinished() {
  if (Is("PrePlay")) {
    CloseMenu();
    // This is what builds the board: entering `WaitForPopup` runs `InitLevel`.
    LevelManager::THIS().SetGameStatus(GameState::WaitForPopup);
  } else if (Is("NoMoreMatches") || Is("CompleteLabel") ||
             Object().name.find("gratzWord") != std::string::npos) {
    // These are labels and not menus, so they vanish without the sounds of `CloseMenu`.
    Object().SetActive(false);
  }
}

void AnimationManager::CloseMenu() {
  SoundBase::Play(Sound::click);
  SoundBase::Play(Sound::swish, kSwishOut);
  Object().SetActive(false);

  if (Is("MenuPreGameOver")) ShowMenu("MenuFailed");
  if (Is("MenuComplete") || Is("MenuFailed")) {
    LevelManager& level = LevelManager::THIS();
    // In a won level this request is dropped, so `currentLevel` still names the level just won and
    // the next line sets the same level as `RecordWin` did. After a loss the level is prepared
    // anew before the scene changes.
    level.SetGameStatus(GameState::PrepareGame);
    if (Is("MenuComplete")) UserDataManager::Instance()->SetLevel(level.currentLevel + 1);
    SceneLoadManager::Instance()->LoadScene(SceneName::Main);
  }
}

void AnimationManager::Play() {
  LevelManager& level = LevelManager::THIS();
  if (Is("MenuPause")) {
    CloseMenu();
    // Play goes on behind the menu, so the level may have ended meanwhile.
    if (level.IsPlaying()) level.SetGameStatus(GameState::Playing);
  } else if (Is("MenuPlay") || Is("MenuFailed")) {
    level.SetGameStatus(GameState::PrepareGame);
    if (Is("MenuPlay")) CloseMenu();
  } else if (Is("MenuPreGameOver") && TrySpendGems(kGemsToGoOn)) {
    // The gems are spent by now. The name is tested before `TrySpendGems` is called, so pressing
    // play in another menu costs nothing.
    level.SetGameStatus(GameState::WaitAfterClose);
  }
}

bool AnimationManager::BuyBoost(int price) {
  SoundBase::Play(Sound::click);
  if (!TrySpendGems(price)) return false;
  // Reached only when the price was paid; otherwise the menu stays open under the message.
  CloseMenu();
  return true;
}

void AnimationManager::Awake() {
  GameObject* video = Object().FindChild("Video");
  if (!video) return;
  auto& button = video->Add<RewardedButton>();
  // Set before `SetEnabled`, so that the button already knows its kind of ad when it is switched
  // on.
  button.type = rewardedAdsType;
  button.SetEnabled();
}

void AnimationManager::OnEnable() {
  // The animation runs by itself here, so only its sound is missing.
  if (PlayOnEnable) return SoundBase::Play(Sound::swish, kSwishIn);
  StartRoutine(IEPlayAnimation());
}

Routine AnimationManager::IEPlayAnimation() {
  co_await Seconds(waitForLoadScene);
  Object().Get<Animator>()->Play(kShowClip);
  SoundBase::Play(Sound::swish, kSwishIn);
}

}  // namespace lunora::match3
