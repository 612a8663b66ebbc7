#pragma once

#include <string>

#include "bake/furniture/arguments.h"
#include "bake/furniture/brush.h"

namespace lunora::bake::furniture {

/// Reads the arguments of the shape `name` and paints it. Gives the face that a pattern is clipped
/// to, which is empty for a shape that has none.
Contour PaintShape(const std::string& name, Arguments& arguments, Drawing& drawing,
                   const Frame& frame, const Palette& palette);

}  // namespace lunora::bake::furniture
