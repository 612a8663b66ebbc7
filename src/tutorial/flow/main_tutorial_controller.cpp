/*
 * Runs the home tutorial as a chain of states. Enter stores a state and TutorialStateUpdate starts
 * its step, either an overlay at once or a routine that first waits for a popup or for the room;
 * the overlay's completion calls Enter with the following state. The stored state lives in the
 * BasicTutorialManager, so a new run picks up from there through ResumeStep. Where a step must
 * change what is stored without starting anything, it calls SetMainState directly.
 */
#include "tutorial/flow/main_tutorial_controller.h"

#include "engine/audio/audio.h"
#include "engine/scene/pool.h"
#include "foundation/audio/sounds.h"
#include "foundation/frame/sorting_layers.h"
#include "foundation/hud/hud_manager.h"
#include "foundation/tutorial/basic_tutorial_manager.h"
#include "home/camera/camera_controller.h"
#include "home/edit/adjust_panel.h"
#include "home/inventory/furn_inventory_item.h"
#include "home/inventory/popup_my_inventory.h"
#include "home/menu/menu_manager.h"
#include "home/room/grid_system_manager.h"
#include "home/room/interior.h"
#include "home/shop/popup_buy.h"
#include "home/shop/popup_shop.h"
#include "home/shop/shop_furn_item.h"
#include "match3/popups/popup_pre_play.h"
#include "meta/reward/popup_reward_receiving_manager.h"
#include "online/record/server_record.h"
#include "tutorial/flow/placing_guide.h"
#include "tutorial/flow/step_rules.h"

namespace lunora::tutorial {
namespace {

using enum TutorialState;

constexpr float kPlayButtonFogScale = 1.5f;
constexpr float kFadeSeconds = 0.25f;

BasicTutorialManager& Tutorial() {
  return *BasicTutorialManager::Instance();
}

/// Waits for an active `T` below `parent`.
template <class T>
Task<T*> Await(Ref<GameObject> parent) {
  while (!parent->GetInChildren<T>()) co_await NextFrame();
  // The loop has just seen a match and nothing has waited since, so callers may use the result
  // without a null check.
  co_return parent->GetInChildren<T>();
}

template <class... Popup>
void DestroyPopups() {
  // A popup that has no instance gives a null entry, which the loop passes over.
  for (Popups* popup : std::initializer_list<Popups*>{Popup::Instance().Get()...}) {
    if (popup) popup->Object().Destroy();
  }
}

}  // namespace

void MainTutorialController::OnEnable() {
  StartRoutine(IEResume());
}

void MainTutorialController::Start() {
  // The popup routines search below these canvases. The wait in IEResume leaves time for them to
  // be set before the first step.
  canvas3_ = Popups::CanvasPopup3();
  canvas4_ = Popups::CanvasPopup4();
  if (Tutorial().tutorialState == Done) Object().SetActive(false);
  // The step goes to the disk at once, and the record must keep up with it: a game killed with an
  // older record would come back at a step that needs the gold or the bed that it has lost.
  Tutorial().mainStateSet.Connect(*this, [] { online::ServerRecord::Instance()->Save(); });
}

// Late, because closing a popup and changing the step both set the camera free.
void MainTutorialController::LateUpdate() {
  if (!Tutorial().isOnTutorial) return;
  home::CameraController& camera = *home::CameraController::Instance();
  camera.isCameraMoveable = camera.isZoomable = false;
}

Routine MainTutorialController::IEResume() {
  co_await Seconds(waitForSceneLoad);
  // A stored step may depend on a popup that is no longer open after a restart, so it is mapped to
  // one that can be started afresh.
  Enter(ResumeStep(Tutorial().tutorialState));
}

void MainTutorialController::Enter(TutorialState state) {
  // Stored first, because TutorialStateUpdate reads the state back from the manager.
  Tutorial().SetMainState(state);
  TutorialStateUpdate();
}

void MainTutorialController::TutorialStateUpdate() {
  const BasicTutorialManager& tutorial = Tutorial();
  switch (tutorial.tutorialState) {
    case Welcome:
      return DialogStep(tutorial.welcomeDialog, PreGamePlay);
    case PreGamePlay:
      return ButtonStep(tutorial.playMatch3Dialog, *playMatch3Btn, /*isTargetRight=*/true,
                        kPlayButtonFogScale, PreGamePlayPopup);
    case PreGamePlayPopup:
      return void(StartRoutine(IEPrePlayPopup()));
    case WinFirstGame:
      return DialogStep(tutorial.winFirstGame, TaskBuyStuff);
    case TaskBuyStuff:
      // Without a bed to buy, the shop steps are passed over. If there is nothing to place either,
      // IEInventoryButton goes on to finishTutorial, so the chain ends and does not wait on the
      // player for something impossible.
      if (!CanBuyFirstBed()) return Enter(TaskReconstruct);
      return ButtonStep(tutorial.taskBuyStuffDialog, *shopBtn, /*isTargetRight=*/false, 1,
                        TaskBuyStuffPopUp);
    case TaskBuyStuffPopUp:
      return void(StartRoutine(IEShopPopup()));
    case TaskBuyStuffConfirmPopup:
      return void(StartRoutine(IEBuyPopup()));
    case TaskReconstruct:
      return void(StartRoutine(IEInventoryButton()));
    case taskReconstructInventoryPopup:
      return void(StartRoutine(IEInventoryPopup()));
    case TaskReconstructFinish:
      return void(StartRoutine(IEPlacing()));
    case finishTutorial:
      // These were set up for the tutorial, and are made anew when they next show.
      DestroyPopups<home::PopupBuy, home::PopupShop, home::PopupMyInventory,
                    meta::PopupRewardReceivingManager>();
      return DialogStep(tutorial.finishTutorial, Done);
    case Done:
      HUDManager::Instance()->Show();
      return Object().SetActive(false);
  }
}

Routine MainTutorialController::IEPrePlayPopup() {
  match3::PopupPrePlay& popup = *co_await Await<match3::PopupPrePlay>(canvas4_);
  // With no close button, the player cannot leave the popup that way while the overlay still waits
  // for the play button.
  popup.closeButton->Object().SetActive(false);
  PopupStep(Tutorial().preplayPopupDialog, popup,
            {popup.missionGroup, popup.bonusGroup, popup.playButton->Object()}, *popup.playButton,
            WinFirstGame);
}

Routine MainTutorialController::IEShopPopup() {
  home::PopupShop* popup = co_await Await<home::PopupShop>(canvas3_);
  // The popup can be there before its rows are, hence a second wait.
  const home::ShopFurnItem* row = co_await Await<home::ShopFurnItem>(popup->Object());
  PopupStep(Tutorial().taskBuyStuffPopupDialog, *popup, {row->Object()}, *row->_actionButton,
            TaskBuyStuffConfirmPopup);
}

Routine MainTutorialController::IEBuyPopup() {
  home::PopupBuy* popup = co_await Await<home::PopupBuy>(canvas4_);
  PopupStep(Tutorial().taskBuyPopupConfirmDialog, *popup, {popup->confirmBtn->Object()},
            *popup->confirmBtn, TaskReconstruct);
}

Routine MainTutorialController::IEInventoryButton() {
  while (home::PopupBuy::IsOpen() || home::PopupShop::IsOpen()) co_await NextFrame();
  // Asked only once both shop popups are closed. With nothing to place the inventory would have no
  // row to point at, and IEInventoryPopup would wait for one forever.
  if (!HasPieceToPlace()) co_return Enter(finishTutorial);
  ButtonStep(Tutorial().taskReconstruct, *inventoryBtn, /*isTargetRight=*/false, 1,
             taskReconstructInventoryPopup);
}

Routine MainTutorialController::IEInventoryPopup() {
  home::PopupMyInventory* popup = co_await Await<home::PopupMyInventory>(canvas4_);
  const home::FurnInventoryItem* row = co_await Await<home::FurnInventoryItem>(popup->Object());
  PopupStep(Tutorial().taskReconstructInventoryPopup, *popup, {row->Object()}, *row->button,
            TaskReconstructFinish);
}

Routine MainTutorialController::IEPlacing() {
  // While the piece is being placed, a restart should lead back to the inventory button, so the
  // stored state steps back. Enter would put up that button's overlay now.
  Tutorial().SetMainState(TaskReconstruct);
  // The player has to reach the room to drag the piece, so the shield stays off until it is
  // placed.
  shield->SetEnabled(false);
  placingGuide->Object().SetActive(true);
  const Ref<home::Interior> carried = home::GridSystemManager::Instance()->tempInterior;
  // Only the id is kept, since IsPlaced needs no more. When nothing is carried it is empty, and
  // the loop then waits just for adjust mode to end.
  const std::string piece = carried ? carried->UserInteriorData->idUserFurn : "";
  // The step ends on the piece put down in the room: adjust mode may end without it, and the
  // room stays open to the player until it stands there.
  while (home::MenuManager::Instance()->IsOnAdjustMode() || !(piece.empty() || IsPlaced(piece))) {
    co_await NextFrame();
  }
  placingGuide->Object().SetActive(false);
  shield->SetEnabled(true);
  // Enter would call IEPlacing again through TutorialStateUpdate, so the state is only stored, and
  // the dialog is started by hand.
  Tutorial().SetMainState(TaskReconstructFinish);
  DialogStep(Tutorial().taskReconstructFinish, finishTutorial);
}

void MainTutorialController::DialogStep(const TutorialDialog& dialog, TutorialState next) {
  TutorialStep& overlay = SpawnTalk();
  overlay.StartTutorial(dialog.listDialog, /*isLunora=*/true, DespawnAndEnter(overlay, next));
}

void MainTutorialController::ButtonStep(const TutorialDialog& dialog, Button& target,
                                        bool isTargetRight, float fogScale, TutorialState next) {
  TutorialStep& overlay = SpawnTalk();
  overlay.StartTutorial(dialog.listDialog, /*isLunora=*/true, target, isTargetRight,
                        /*isTargetOnTop=*/true, fogScale, DespawnAndEnter(overlay, next));
}

void MainTutorialController::PopupStep(const TutorialDialog& dialog, Popups& popup,
                                       TutorialStep::Parts parts, Button& endButton,
                                       TutorialState next) {
  TutorialStep& overlay = TutorialStep::Spawn(*mainCanvas);
  // The popup may be destroyed before the overlay is done with it, so both are held as Refs.
  // `next` is captured because the stored state no longer tells which step is running.
  overlay.StartTutorial(popup, std::move(parts), endButton, dialog,
                        [this, next, overlay = Ref(&overlay), popup = Ref(&popup)] {
                          // The overlay outlasts its step and stays up until the popup has closed,
                          // while the next step already begins.
                          StartRoutine(IEDespawnWhenClosed(overlay, popup));
                          Enter(next);
                        });
  // Entering this step stored the popup's own state. It now steps back to one that a restart can
  // begin from, without running that step.
  Tutorial().SetMainState(ResumeStep(Tutorial().tutorialState));
}

TutorialStep& MainTutorialController::SpawnTalk() {
  TutorialStep& overlay = TutorialStep::Spawn(*mainCanvas);
  // When one talk leads straight to another, DespawnAndEnter has set talkEndedAt_ at this same
  // game time, so the new overlay appears without fade or sound. After a wait, as in
  // IEInventoryButton, the time is later and it fades in. The initial -1 lets the first talk fade
  // in even at time 0.
  if (Time::Now() > talkEndedAt_) {
    overlay.Object().opacity = 0;
    Tweens::Fade(overlay.Object(), 1, kFadeSeconds);
    Audio::Play(Sounds::Sfx_Show_Popup);
  }
  return overlay;
}

Action MainTutorialController::DespawnAndEnter(TutorialStep& overlay, TutorialState next) {
  return [this, &overlay, next] {
    // Noted before Enter, which may reach SpawnTalk within the same call.
    talkEndedAt_ = Time::Now();
    // Given back first, so that the pool has it again when the next step spawns an overlay.
    Pool::Despawn(overlay.Object());
    Enter(next);
  };
}

// The Refs are taken by value because the routine runs on after its caller has returned. A
// destroyed popup ends the wait just as a closed one does.
Routine MainTutorialController::IEDespawnWhenClosed(Ref<TutorialStep> overlay, Ref<Popups> popup) {
  while (popup && popup->Object().IsActive()) co_await NextFrame();
  Pool::Despawn(overlay->Object());
}

void AddMainTutorial(GameObject& scene) {
  // The menu may still be inactive when the scene has just been built. The scene must contain one,
  // as the result is used unchecked.
  const home::MenuManager& menu = *scene.GetInChildren<home::MenuManager>(Include::Inactive);
  GameObject& object =
      ScreenCanvas::Create(scene, "MainTutorialController", CanvasSorting::kTutorialShield);
  auto& controller = object.Add<MainTutorialController>();
  // These are filled in after the component is added; the steps that use them come only after the
  // wait in IEResume.
  controller.mainCanvas = menu.mainCanvas;
  controller.playMatch3Btn = menu.playMatch3Btn;
  controller.shopBtn = menu.shopBtn;
  controller.inventoryBtn = menu.buttonPopupInventory;
  controller.shield = object.Add<PointerTarget>();
  controller.placingGuide = PlacingGuide::Create(object, *menu.uiAdjutsFurn);
}

}  // namespace lunora::tutorial
