#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "foundation/frame/scene_name.h"

namespace lunora::inline foundation {

/// Leaves its scene for `nextScene` as soon as it starts, with no transition.
class GoNextScene : public Component {
 public:
  SceneName nextScene = SceneName::Login;

 private:
  void Start() override { Scenes::Load(std::string(ToString(nextScene))); }
};

}  // namespace lunora::inline foundation
