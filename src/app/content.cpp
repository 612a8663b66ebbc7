#include "app/content.h"

#include "app/bootstrap_scene.h"
#include "engine/scene/scenes.h"
#include "foundation/frame/scene_name.h"
#include "foundation/templates.h"

namespace lunora::app {
namespace {

void RegisterScene(SceneName scene, Builder build) {
  Scenes::Register(std::string(ToString(scene)), std::move(build));
}

}  // namespace

void RegisterContent() {
  RegisterScene(SceneName::Bootstrap, BuildBootstrapScene);

  RegisterFoundationTemplates();
}

}  // namespace lunora::app
