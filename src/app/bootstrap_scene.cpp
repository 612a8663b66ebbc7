/*
 * Builds the first scene by attaching the lasting managers to it in a fixed order: foundation
 * managers, then analytics and online ones, then the HUD and the scene loader. Wiring follows
 * them, and a child object that leads on to the login scene comes last.
 */
#include "app/bootstrap_scene.h"

#include "app/wiring.h"
#include "foundation/audio/sounds.h"
#include "foundation/config/game_data_manager.h"
#include "foundation/frame/event_manager.h"
#include "foundation/frame/go_next_scene.h"
#include "foundation/frame/scene_load_manager.h"
#include "foundation/hud/hud_manager.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/time/net_clock.h"
#include "foundation/tutorial/basic_tutorial_manager.h"
#include "online/analytics/beacon_manager.h"
#include "online/online_managers.h"

namespace lunora::app {

void BuildBootstrapScene(GameObject& scene) {
  AddPersistent<EventManager>(scene, "EventManager");
  AddPersistent<NetClock>(scene, "NetClock");
  AddPersistent<GameDataManager>(scene, "GameDataManager");
  AddPersistent<UserDataManager>(scene, "UserDataManager");
  AddPersistent<BasicTutorialManager>(scene, "BasicTutorialManager");
  AddPersistent<Sounds>(scene, "Sounds");
  AddPersistent<online::BeaconManager>(scene, "BeaconManager");
  online::BuildOnlineManagers(scene);
  BuildHud(scene);
  BuildSceneLoader(scene);

  AddPersistent<Wiring>(scene, "Wiring");
  // `nextScene` is set once Add has returned, so anything that runs inside Add still sees the
  // earlier value.
  scene.AddChild("GoNextScene").Add<GoNextScene>().nextScene = SceneName::Login;
}

}  // namespace lunora::app
