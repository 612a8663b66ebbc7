#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace lunora::inline foundation {

/// Gives parts of a screen a second place, for a window taller than wide, and moves them between
/// their two places whenever the window turns. A layout made for a landscape screen would stand
/// narrow and small in a tall window; standing its parts over one another instead lets it be
/// enlarged to the window's width.
class UprightLayout : public Component {
 public:
  /// Keeps the place that `object` has now for a landscape window, and `upright` for a tall one.
  void Add(GameObject& object, const Place& upright);
  /// Takes the places for the window's shape now.
  void Apply();

 private:
  struct Part {
    Ref<GameObject> object;
    Place flat, upright;
  };

  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }

  std::vector<Part> parts_;
  std::optional<bool> upright_;
};

}  // namespace lunora::inline foundation
