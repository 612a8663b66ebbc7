#pragma once

#include <map>

#include "engine/grid/iso_grid.h"
#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace lunora::inline engine {

/// One layer of tiles on an isometric grid. A tile is a sprite whose pivot stands on its cell's
/// front corner; tiles are drawn from back to front.
class Tilemap : public Graphic {
 public:
  Tilemap(IsoGrid grid, Sorting sortedAt) : grid_(grid) { sorting = sortedAt; }

  /// Null empties the cell.
  void SetTile(Cell cell, SpritePtr tile);
  SpritePtr GetTile(Cell cell) const;
  void ClearAllTiles() { tiles_.clear(); }

 private:
  struct BackToFront {
    bool operator()(Cell a, Cell b) const {
      return std::pair(a.x + a.y, a.x) > std::pair(b.x + b.y, b.x);
    }
  };

  void Draw(Painter& painter) const override;

  IsoGrid grid_;
  std::map<Cell, SpritePtr, BackToFront> tiles_;
};

}  // namespace lunora::inline engine
