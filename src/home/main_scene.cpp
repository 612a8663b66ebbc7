/*
 * Assembles the main scene and wires its managers together. They are created first, in an order
 * that matters for their updates, and connected last, because a connection needs both of its ends.
 * The camera is made early enough to be handed to the scenery and the menu, and the menu brings
 * the adjust panel that later listens to the grid. After that, control passes between them through
 * signals.
 */
#include "home/main_scene.h"

#include "engine/resources/resources.h"
#include "foundation/config/game_data_manager.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/tutorial/basic_tutorial_manager.h"
#include "home/camera/chapter_scenery.h"
#include "home/edit/adjust_panel.h"
#include "home/edit/touch_manager.h"
#include "home/menu/menu_manager.h"
#include "home/room/grid_system_manager.h"
#include "home/room/room_sorting.h"
#include "home/visitors/npc_manager.h"
#include "meta/badges/notification_manager.h"
#include "meta/themes/theme_manager.h"

namespace lunora::home {
namespace {

/// At this speed the room keeps up with the finger as it is first shown.
constexpr float kPanSpeed = 16;

CameraController& AddCamera(GameObject& scene) {
  GameObject& object = scene.AddChild("Main Camera");
  auto& camera = object.Add<CameraController>();
  camera.targetCamera = object.Add<Camera>();
  camera.panSpeed = kPanSpeed;
  BasicTutorialManager::Instance()->mainStateSet.Connect(
      camera, [&camera] { camera.isCameraMoveable = camera.isZoomable = true; });
  return camera;
}

SpriteRenderer& AddScenery(GameObject& scene, std::string name, Sorting sorting,
                           CameraController& camera) {
  GameObject& object = scene.AddChild(std::move(name));
  // The picture starts without a sprite. ChapterScenery gets a reference to it here, and the menu
  // keeps another to the same one.
  auto& picture = object.Add<SpriteRenderer>(nullptr, sorting);
  object.Add<ChapterScenery>(picture, camera);
  return picture;
}

MenuManager& AddMenu(GameObject& scene, CameraController& camera) {
  auto& menu = scene.AddChild("MenuManager").Add<MenuManager>();
  const GameConfigSO& config = GameDataManager::Instance()->GameConfig;
  menu.levelEachChapter = config.levelsPerChapter;
  menu.chapters = config.chapters;
  menu.LockSprite = Resources::LoadSprite("Icons/lock");
  menu.spriteChapterBackground =
      AddScenery(scene, "spriteChapterBackground", RoomSorting::kBackground, camera);
  menu.spriteChapterForeground =
      AddScenery(scene, "spriteChapterForeground", RoomSorting::kForeground, camera);
  // The canvas and the settings above are in place before the two builders below, which are given
  // nothing but the menu to work from.
  menu.mainCanvas = ScreenCanvas::Create(scene, "mainCanvas", CanvasSorting::kScene);
  BuildMainMenu(menu);
  // This must be set before the menu is returned, as BuildMainScene dereferences it to connect
  // footprintTested.
  menu.uiAdjutsFurn = BuildAdjustPanel(menu);
  return menu;
}

}  // namespace

void BuildMainScene(GameObject& scene) {
  scene.AddChild("ThemeManager").Add<meta::ThemeManager>().themeSprites = {
      Resources::LoadSprite("Store/card_halloween")};
  scene.AddChild("NotificationManager").Add<meta::NotificationManager>();
  // In the order of their updates: a touch first picks, then drags, and only then may pan.
  auto& touch = scene.AddChild("TouchManager").Add<TouchManager>();
  GridSystemManager& grid = BuildRoomGrid(scene);
  CameraController& camera = AddCamera(scene);
  NPCManager& visitors = BuildVisitors(scene);
  MenuManager& menu = AddMenu(scene, camera);
  BuildPopupCanvases(scene);

  // One signal serves both the camera and the visitors, so the grid need not know of either.
  grid.roomBuilt.Connect(camera, &CameraController::FrameRoom);
  grid.roomBuilt.Connect(visitors, &NPCManager::LayOutGarden);
  grid.footprintTested.Connect(*menu.uiAdjutsFurn, &AdjustPanel::ShowFit);
  grid.confirmKeyPressed.Connect(menu, &MenuManager::ConfirmAdjustFurn);
  UserDataManager::Instance()->furnitureUpdated.Connect(menu, &MenuManager::InitRoomGrid);
  UserDataManager::Instance()->savingRecord.Connect(menu, &MenuManager::SaveAsItStood);
  // Locking stops furniture picking and camera movement together, and unlocking allows both again,
  // whatever they were before. The tutorial's signal also sets isCameraMoveable, so the later of
  // the two decides; zooming is not affected by the lock.
  Service<PopupState>().locked.Connect(touch, [&touch, &camera](bool locked) {
    touch.IsAllowAdjustFurn = camera.isCameraMoveable = !locked;
  });
}

}  // namespace lunora::home
