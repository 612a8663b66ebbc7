#pragma once

#include "engine/motion/animator.h"
#include "foundation/frame/scene_name.h"
#include "foundation/frame/singleton.h"

namespace lunora::inline foundation {

/// Changes the scene behind the loading overlay.
class SceneLoadManager : public Singleton<SceneLoadManager> {
 public:
  static constexpr std::string_view NameAnimStartLoad = "start";

  Ref<Animator> sceneLoadAnimator;
  Ref<GameObject> sceneLoaderUI;
  float loadTime = 2;
  /// From `LoadScene` until the overlay has gone again.
  bool isTrasitioning = false;

  void LoadScene(SceneName sceneName);
  void FinishLoading() { isTrasitioning = false; }
  /// Keeps the next scene from starting, and the curtain down, until `pending` has ended, so that
  /// the scene is built from what it brings and takes no touch before.
  void HoldNextScene(RoutineHandle pending) { hold_ = std::move(pending); }

 private:
  void Start() override;
  Routine IELoadScene(SceneName sceneName);

  RoutineHandle hold_;
};

/// Adds the persistent `SceneLoadManager` with its overlay.
void BuildSceneLoader(GameObject& scene);

}  // namespace lunora::inline foundation
