/*
 * Assembles the game scene in an order that the level's controller depends on. The camera, sound,
 * effects and listeners come first, then the backdrop and the controller. After that the field,
 * the shaker, the HUD and the menus are built and handed to the controller through its fields.
 */
#include "match3/scene/game_scene.h"

#include "engine/motion/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "foundation/audio/haptic_manager.h"
#include "foundation/frame/sorting_layers.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popups.h"
#include "match3/boosters/boost_shop.h"
#include "match3/boosters/booster_column.h"
#include "match3/effects/effect_manager.h"
#include "match3/effects/looks/effect_parts.h"
#include "match3/effects/sound_base.h"
#include "match3/global/init_script.h"
#include "match3/hud/game_field_anim.h"
#include "match3/hud/level_hud.h"
#include "match3/hud/level_pictures.h"
#include "match3/level/level_manager.h"
#include "match3/menus/level_menus.h"
#include "match3/menus/tutorial_manager.h"
#include "match3/scene/aspect_camera.h"
#include "match3/scene/events_listener.h"

namespace lunora::match3 {
namespace {

/// At this pitch a board of 9 x 9 is centred, and fills the level's fixed view.
constexpr float kCellSize = 0.8f;
constexpr float kCellsInFixedView = 9;
constexpr float kHammerJolt = 0.14f;

/// Over the pieces that fly to the goals, and under the popups.
constexpr Sorting kMenus{SortingLayer::UI, 2};

void BuildBackdrop(GameObject& scene) {
  GameObject& canvas = ScreenCanvas::Create(scene, "CanvasBackground", {SortingLayer::Background});
  AddLevelBackdrop(canvas, "Background");
}

/// What the level's controller calls on, or raises its first events for, while it is being created.
void BuildSupport(GameObject& scene) {
  GameObject& camera = scene.AddChild("Main Camera");
  camera.Add<Camera>();
  // Nine pieces in a row span 8 x 0.8 = 6.4 and ten span 7.2. The limit of 8.5 x 0.8 = 6.8 falls
  // between them, so nine keep the fixed view, ten are fitted, and rounding cannot tip either.
  camera.Add<AspectCamera>().fitsAlready = (kCellsInFixedView - 0.5f) * kCellSize;
  scene.AddChild("SoundBase").Add<SoundBase>();
  scene.AddChild("HapticManager").Add<HapticManager>();
  scene.AddChild("EffectManager").Add<EffectManager>();
  // Has to stand before the controller is added, or the start of the level would go unreported.
  scene.AddChild("EventsListener").Add<EventsListener>();
  scene.AddChild("InitScript").Add<InitScript>();
  BuildPopupCanvases(scene);
}

}  // namespace

void BuildGameScene(GameObject& scene) {
  BuildSupport(scene);
  BuildBackdrop(scene);

  // The controller is needed from here on, as the steps below fill in its fields or take it as an
  // argument.
  LevelManager& level = AddLevelController(scene.AddChild("LevelManager"));
  level.squareWidth = level.squareHeight = kCellSize;
  level.GameField = scene.AddChild("GameField").Add<GameFieldAnim>().Object();
  auto& shaker = scene.AddChild("BoardShaker").Add<Animator>();
  // The jolt is defined as a named clip on an animator of its own, which the controller receives
  // as its shakeObject.
  looks::Jolt(shaker.Define("Shake_Board"), 0, kHammerJolt);
  level.shakeObject = {shaker};
  BuildComboMessage(scene, level);

  GameObject& canvas = ScreenCanvas::Create(scene, "Level", CanvasSorting::kScene);
  level.Level = canvas;
  BuildLevelHud(canvas, level);
  // The boosters pointer is dereferenced here, so it must have been set by this point.
  BuildBoosterColumn(canvas, *level.boosters);
  BuildHandTutorial(scene, canvas);

  // The panels get a canvas apart from the HUD's, so that kMenus alone decides what they cover.
  GameObject& menus = ScreenCanvas::Create(scene, "CanvasGlobal", kMenus);
  level.prePlayObj = BuildIntroPanel(menus);
  BuildBoostShop(menus);
  level.pauseMenu = BuildPauseMenu(menus);
}

}  // namespace lunora::match3
