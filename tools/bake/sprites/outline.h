#pragma once

#include <vector>

#include "bake/sprites/image.h"

namespace lunora::bake {

using Polygon = std::vector<Point>;

/// One simplified polygon around each solid island of `image`. Holes count as solid, since a touch
/// between the bars of a chair means the chair; faint shadows and specks do not.
std::vector<Polygon> TraceOutline(const Image& image);

}  // namespace lunora::bake
