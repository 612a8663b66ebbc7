#pragma once

#include "engine/math/affine.h"
#include "engine/math/color.h"
#include "engine/render/sorting.h"

namespace lunora::inline engine {

/// How an object is drawn and touched, as it follows from the object and all above it.
struct Inherited {
  /// From the object's own coordinates to screen pixels.
  Affine toScreen;
  /// The object's rectangle in its own coordinates.
  Rect rect;
  /// The pixels outside which nothing shows or takes touches.
  Rect clip;
  Color tint{1};
  Sorting sorting;
  bool interactable = true;
  bool takesTouches = true;
  /// A finger is asking, so what is only for show must be left out.
  bool forTouch = false;
};

}  // namespace lunora::inline engine
