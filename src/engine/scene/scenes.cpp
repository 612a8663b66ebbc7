/*
 * Forwards each call to the Stage service, which owns the scenes and their roots; a reference from
 * Root must not be kept across a scene load, which replaces that object.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/stage.h"

namespace lunora::inline engine::Scenes {

void Register(std::string name, Builder build) {
  Service<Stage>().RegisterScene(std::move(name), std::move(build));
}

void Load(std::string name) {
  Service<Stage>().RequestScene(std::move(name));
}

const std::string& CurrentName() {
  return Service<Stage>().SceneName();
}

GameObject& Root() {
  return Service<Stage>().SceneRoot();
}

GameObject& PersistentRoot() {
  return Service<Stage>().PersistentRoot();
}

GameObject& SystemRoot() {
  return Service<Stage>().SystemRoot();
}

}  // namespace lunora::inline engine::Scenes
