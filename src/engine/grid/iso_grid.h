#pragma once

#include <cstddef>

#include "engine/math/vec.h"

namespace lunora::inline engine {

/// The arithmetic of an isometric grid of diamonds. The x axis runs up and to the right, the y axis
/// up and to the left, and a cell stands on its front (lowest) corner. A cell's z is ignored.
struct IsoGrid {
  /// The width and the height of one diamond.
  Vec2 cellSize{1, 0.5F};

  /// Where a point of the grid lies; fractions are points inside a cell.
  Vec2 PointToWorld(Vec2 point) const {
    return Vec2(point.x - point.y, point.x + point.y) * cellSize / 2.0F;
  }

  Vec2 CellToWorld(Cell cell) const { return PointToWorld(Vec2(cell)); }
  Vec2 CellCenter(Cell cell) const { return PointToWorld(Vec2(cell) + 0.5F); }

  /// The cell whose diamond holds `position`. A cell's own front corner belongs to it.
  Cell WorldToCell(Vec2 position) const {
    constexpr float kRoundingSlack = 1e-4F;
    const Vec2 scaled = position / cellSize;
    return {glm::floor(Vec2(scaled.y + scaled.x, scaled.y - scaled.x) + kRoundingSlack), 0};
  }
};

/// Lets cells key the unordered containers.
struct CellHash {
  std::size_t operator()(Cell cell) const {
    constexpr std::size_t kRowStride = 65599;
    return static_cast<std::size_t>(cell.y) * kRowStride + static_cast<std::size_t>(cell.x);
  }
};

}  // namespace lunora::inline engine
