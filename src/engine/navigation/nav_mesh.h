#pragma once

#include <span>
#include <unordered_set>
#include <vector>

#include "engine/grid/iso_grid.h"

namespace lunora::inline engine {

/// The ground that agents may walk on, as cells of an isometric grid, and the search for ways
/// across it.
class NavMesh {
 public:
  NavMesh(IsoGrid grid, std::span<const Cell> walkable);

  bool IsWalkable(Vec2 position) const;

  /// The corners of a shortest way, without `from` and ending on `to`. Empty when there is none.
  std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;

 private:
  std::vector<Cell> SearchCells(Cell from, Cell to) const;
  bool IsClearBetween(Vec2 from, Vec2 to) const;

  IsoGrid grid_;
  std::unordered_set<Cell, CellHash> walkable_;
};

}  // namespace lunora::inline engine
