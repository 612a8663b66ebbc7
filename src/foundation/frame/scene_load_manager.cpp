#include "foundation/frame/scene_load_manager.h"

namespace lunora::inline foundation {

void SceneLoadManager::Start() {
  if (!isTrasitioning) sceneLoadAnimator->SetEnabled(false);
}

void SceneLoadManager::LoadScene(SceneName sceneName) {
  sceneLoadAnimator->SetEnabled(true);
  StartRoutine(IELoadScene(sceneName));
}

Routine SceneLoadManager::IELoadScene(SceneName sceneName) {
  isTrasitioning = true;
  sceneLoaderUI->SetActive(true);
  // A change that is asked for during another keeps the curtain down; it must not lift in between.
  sceneLoadAnimator->Stop();
  sceneLoadAnimator->SetTrigger(NameAnimStartLoad);
  co_await Seconds(loadTime);
  if (hold_.IsRunning()) {
    // The curtain stands still, all covered, and lifts on its time once the scene has come.
    sceneLoadAnimator->speed = 0;
    co_await hold_;
    sceneLoadAnimator->speed = 1;
  }
  Scenes::Load(std::string(ToString(sceneName)));
}

}  // namespace lunora::inline foundation
