/*
 * Starts the home scene and greets the player. Start shows the menu, the HUD and the room, then
 * fills a queue of popups, which IECheckPopup plays one at a time once the scene transition is
 * over. Load events from AssetManager toggle the loading box and rebuild the room when a download
 * ends. Changing rooms goes through a reload of the scene, so Start runs again for the new
 * chapter.
 */
#include "home/menu/menu_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "foundation/audio/sounds.h"
#include "foundation/frame/scene_load_manager.h"
#include "foundation/hud/hud_manager.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/sprites/asset_manager.h"
#include "foundation/tutorial/basic_tutorial_manager.h"
#include "home/edit/adjust_panel.h"
#include "home/menu/daily_counters.h"
#include "home/menu/greetings.h"
#include "home/room/grid_system_manager.h"

namespace lunora::home {
namespace {

constexpr float kTransitionPollSeconds = 0.1f;
/// The time that a queued popup has to appear in, before the queue moves on.
constexpr float kAppearSeconds = 0.5f;

// A popup counts as open while it is an active child of either canvas; inactive children are
// ignored.
bool ArePopupCanvasesClear() {
  for (const GameObject* canvas : {Popups::CanvasPopup3(), Popups::CanvasPopup4()}) {
    if (std::ranges::any_of(canvas->Children(), &GameObject::IsActive)) return false;
  }
  return true;
}

}  // namespace

void MenuManager::OnEnable() {
  Sounds::Instance()->PlaySound();
  loadEvent_ =
      AssetManager::Instance()->LoadEvent.Connect([this](bool loading) { LoadAsset(loading); });
}

void MenuManager::OnDisable() {
  // The callback holds a bare this, so the subscription must not outlive the enabled state.
  loadEvent_.Reset();
}

void MenuManager::Start() {
  const Ref<BasicTutorialManager> tutorial = BasicTutorialManager::Instance();
  ShowMainMenuUI();
  // Has to precede the tutorial check below, which hides the HUD again during the early steps.
  InitHUD();
  InitRoomGrid();
  ResetDailySpin();

  for (Action& greeting : NewsGreetings()) AddPopupShow(std::move(greeting));
  if (tutorial->isOnTutorial && tutorial->tutorialState <= TutorialState::PreGamePlayPopup) {
    HUDManager::Instance()->Hide();
  }
  WelcomeOnFirstLaunch();
  CheckUnlockNewLevel();
  if (!UserDataManager::Instance()->IAPOffer().empty()) AddPopupShow(ShowOffer);
  // During the tutorial the queue is filled but not played, and the rank rewards that IECheckPopup
  // would clear are kept.
  if (!tutorial->isOnTutorial) StartRoutine(IECheckPopup());

  SetChapterBackground();
}

Routine MenuManager::IECheckPopup() {
  while (SceneLoadManager::Instance()->isTrasitioning) co_await Seconds(kTransitionPollSeconds);
  // By index: a popup may queue another.
  for (std::size_t i = 0; i < showPopupList_.size(); ++i) {
    // Runs a copy, because a popup that queues another may make the vector reallocate and move the
    // action being run. The pause after it matters too: a popup that is not active yet would leave
    // the canvases looking clear, and the next would open on top of it.
    Guard("a greeting", Action(showPopupList_[i]));
    co_await Seconds(kAppearSeconds);
    while (!ArePopupCanvasesClear()) co_await NextFrame();
  }
  UserDataManager::Instance()->userRankRewardData.clear();
}

void MenuManager::CheckUnlockNewLevel() {
  const Ref<UserDataManager> user = UserDataManager::Instance();
  if (user->UserData.rooms.empty()) return;
  const int next = user->ChapterReached() + 1;
  // The level must exceed the requirement: with 100 levels to a chapter and next at 1, level 100
  // queues nothing and level 101 does. Chapter numbers stop at chapters - 1.
  if (next < chapters && LevelRequire(next) < user->Level()) AddPopupShow(OpenNextChapter);
}

void MenuManager::ShowMainMenuUI() {
  uiMainMenu->SetActive(true);
  uiAdjutsFurn->Object().SetActive(false);
  buttonPlayMatch3Text->text =
      fmt::format("LV.\n<size=80>{}</size>", UserDataManager::Instance()->Level());
}

void MenuManager::InitHUD() {
  HUDManager::Instance()->Show();
}

void MenuManager::InitRoomGrid() {
  GridSystemManager::Instance()->InitRoom();
}

void MenuManager::LoadAsset(bool loading) {
  loadingBox->SetActive(loading);
  // Furniture whose picture was missing has kept its place, and can be shown now.
  if (!loading) InitRoomGrid();
}

void MenuManager::ChangeRoomClicked(int id) {
  // Must come before the load, since the new scene reads the current chapter for its background
  // and its pieces.
  UserDataManager::Instance()->UpdateCurrentChapter(id);
  SceneLoadManager::Instance()->LoadScene(SceneName::Main);
}

void MenuManager::SetChapterBackground() {
  ClearBackground();
  const Ref<AssetManager> assets = AssetManager::Instance();
  const int chapter = UserDataManager::Instance()->CurrentChapter();
  // Chapter 2, for example, takes "2.1" for the background and "2.2" for the foreground.
  spriteChapterBackground->sprite = assets->GetSpriteBackgroundById(fmt::format("{}.1", chapter));
  spriteChapterForeground->sprite = assets->GetSpriteBackgroundById(fmt::format("{}.2", chapter));
  Log::Info("----Load background successfull");
}

void MenuManager::ClearBackground() {
  spriteChapterBackground->sprite = nullptr;
  spriteChapterForeground->sprite = nullptr;
}

}  // namespace lunora::home
