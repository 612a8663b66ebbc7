/*
 * Fills the scene and template registries that the rest of the game draws on. Scenes are stored
 * under the text of their SceneName, the same text that Game passes to Scenes::Load, so
 * RegisterContent has to run before the first load.
 */
#include "app/content.h"

#include "app/bootstrap_scene.h"
#include "engine/scene/scenes.h"
#include "foundation/frame/scene_name.h"
#include "foundation/templates.h"
#include "home/main_scene.h"
#include "home/templates.h"
#include "match3/scene/game_scene.h"
#include "match3/templates.h"
#include "meta/templates.h"
#include "online/login/login_manager.h"
#include "tutorial/flow/main_tutorial_controller.h"
#include "tutorial/templates.h"

namespace lunora::app {
namespace {

void RegisterScene(SceneName scene, Builder build) {
  Scenes::Register(std::string(ToString(scene)), std::move(build));
}

}  // namespace

void RegisterContent() {
  RegisterScene(SceneName::Bootstrap, BuildBootstrapScene);
  RegisterScene(SceneName::Login, online::BuildLoginScene);
  // Two folders share this scene: the tutorial is added second, onto a scene that home has already
  // filled.
  RegisterScene(SceneName::Main, [](GameObject& scene) {
    home::BuildMainScene(scene);
    tutorial::AddMainTutorial(scene);
  });
  RegisterScene(SceneName::game, match3::BuildGameScene);

  RegisterFoundationTemplates();
  meta::RegisterMetaTemplates();
  match3::RegisterMatch3Templates();
  home::RegisterHomeTemplates();
  tutorial::RegisterTutorialTemplates();
}

}  // namespace lunora::app
