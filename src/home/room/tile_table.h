#pragma once

#include <map>

#include "engine/render/sprite.h"
#include "home/room/tile_type.h"

namespace lunora::home {

/// The picture of each kind of tile, as `Service<TileTable>()`: loaded once, and kept across
/// scenes.
struct TileTable {
  TileTable();

  std::map<TileType, SpritePtr> tileBases;
  /// The bare floor and walls of the chapters that have their own.
  std::map<TileType, SpritePtr> seaside, library;
};

/// As it looks in the current room. Null for `Empty`; `Available` and `Green` are the same tile.
const SpritePtr& Tile(TileType type);

}  // namespace lunora::home
