#pragma once

#include <functional>
#include <string>

#include "engine/scene/game_object.h"

namespace lunora::inline engine {

/// Fills an object that is still inactive, so that all it sets is in place before any hook runs.
using Builder = std::function<void(GameObject&)>;

namespace Scenes {

void Register(std::string name, Builder build);

/// Replaces the current scene at the end of this frame.
void Load(std::string name);

const std::string& CurrentName();

/// The parent of the current scene's objects.
GameObject& Root();

/// The parent of the objects that outlive scene loads.
GameObject& PersistentRoot();

/// The parent of what the platform shows over the game. Its objects are updated, drawn and touched
/// even while `Application::Cover` has the game paused; they keep time by `Time::RealDelta`.
GameObject& SystemRoot();

}  // namespace Scenes
}  // namespace lunora::inline engine
