#pragma once

#include <optional>

#include "engine/ui/pointer_target.h"

namespace lunora::inline engine {

/// The topmost target under a pixel.
struct Hit {
  PointerTarget* target;
  /// No group above it has switched it off.
  bool interactable;

  /// The nearest enabled target, from the one that was hit upwards, that `takes` the gesture.
  PointerTarget* Taker(bool (PointerTarget::*takes)() const) const;
  /// The target that a click here would reach and move to act; else null.
  PointerTarget* Clickable() const;
};

std::optional<Hit> HitTest(Vec2 pixel);

}  // namespace lunora::inline engine
