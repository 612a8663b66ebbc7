/*
 * Keeps the filled cells in a map ordered from back to front, so that plain iteration paints
 * nearer tiles over farther ones.
 */
#include "engine/grid/tilemap.h"

#include "engine/render/painter.h"

namespace lunora::inline engine {

void Tilemap::SetTile(Cell cell, SpritePtr tile) {
  if (tile) {
    tiles_[cell] = std::move(tile);
  } else {
    // A null is never stored, so `Draw` can dereference each tile unchecked.
    tiles_.erase(cell);
  }
}

SpritePtr Tilemap::GetTile(Cell cell) const {
  const auto found = tiles_.find(cell);
  return found == tiles_.end() ? nullptr : found->second;
}

void Tilemap::Draw(Painter& painter) const {
  for (const auto& [cell, tile] : tiles_) {
    const Vec2 corner = grid_.CellToWorld(cell);
    const Rect bounds = tile->Bounds();
    painter.Paint(*this, *tile, {bounds.min + corner, bounds.max + corner});
  }
}

}  // namespace lunora::inline engine
