#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/render/blend.h"
#include "engine/render/sorting.h"
#include "engine/scene/component.h"

namespace lunora::inline engine {

/// Base of the components that draw. A subclass overrides `Draw`.
class Graphic : public Component {
 public:
  /// Multiplies the picture.
  Color color{1};
  Blend blend = Blend::Normal;
  /// Without one it sorts with the nearest canvas above it.
  std::optional<Sorting> sorting;
};

}  // namespace lunora::inline engine
