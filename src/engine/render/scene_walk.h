#pragma once

#include <functional>

#include "engine/render/inherited.h"
#include "engine/scene/component.h"

namespace lunora::inline engine {

/// Goes through the active objects in the order of the tree, working out what each inherits.
/// Drawing and touching share it, so that a finger always finds what the eye does.
class SceneWalk {
 public:
  using Visit = std::function<void(Component&, const Inherited&)>;

  /// Visits every enabled component that shows: all, or during a pause the system's alone.
  static void Run(const Visit& visit, bool forTouch = false);

  static void Draw(const Component& component, Painter& painter) { component.Draw(painter); }

 private:
  static void Descend(const GameObject& object, const Inherited& parent, const Visit& visit);
};

}  // namespace lunora::inline engine
