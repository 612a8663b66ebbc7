#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "foundation/player/user_furniture.h"
#include "home/room/footprint.h"
#include "home/room/room_size.h"
#include "home/room/tile_type.h"

namespace lunora::inline engine {
class Tilemap;
}

// Which cells a piece of furniture takes, and whether it may. The cells that are taken are kept as
// tiles, on one occupancy tilemap for each layer.
namespace lunora::home {

using TileBlock = std::vector<SpritePtr>;

/// The size of the current chapter's room.
RoomSize CurrentRoomSize();

/// The wall that `cell` lies on; `otherwise` for the cells between the two.
WallDirection WallOf(Cell cell, WallDirection otherwise);

/// The cells that `piece`, which is in the catalogue, would take at `cell`.
Footprint FootprintOf(const UserFurnitureOOP& piece, Cell cell);

/// Whether furniture of `layer` is put in its place by hand, as wallpaper is not.
bool IsMovable(FurnitureLayer layer);

/// Whether furniture of `layer` may take `cell` of the current room.
bool CheckCoordinatesBelongToBuildArea(FurnitureLayer layer, Cell cell);
bool CheckPositionBelongAnyArea(Cell cell);

/// The tiles under a footprint, in the order of its cells.
TileBlock GetTilesBlock(const Footprint& area, const Tilemap& tilemap);
void SetTilesBlock(const Footprint& area, Tilemap& tilemap, const TileBlock& tiles);
void FillTiles(TileBlock& tiles, TileType type);

/// Marks the cells of `area` as taken.
void MarkPlaced(const Footprint& area, Tilemap& occupancy);

/// Draws `area` on `tilemap` and gives the tiles drawn: red where `baseTiles` show a cell as taken
/// or it lies outside the room, and green elsewhere.
TileBlock DrawTileForBuildingInTilemap(const TileBlock& baseTiles, const Footprint& area,
                                       FurnitureLayer layer, Tilemap& tilemap);

/// Whether `tile` is one of the green ones.
bool CheckTileIsAvailableTile(const SpritePtr& tile);

}  // namespace lunora::home
