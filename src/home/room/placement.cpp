/*
 * Works out which cells a piece would take and reads or writes those cells on tilemaps. Occupancy
 * is told by comparing tiles: `MarkPlaced` writes a surface's placed tile,
 * `DrawTileForBuildingInTilemap` reads such tiles as taken and gives back green or red ones, and
 * `CheckTileIsAvailableTile` recognises the green. A block of tiles does not carry its cells, so
 * it has to be used with the footprint it was read for.
 */
#include "home/room/placement.h"

#include <algorithm>

#include "engine/grid/tilemap.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/util/utils.h"
#include "home/room/tile_table.h"

namespace lunora::home {
namespace {

struct SurfaceTiles {
  TileType red;
  TileType green;
  TileType placed;
};

/// In the order of `Surface`.
constexpr SurfaceTiles kSurfaceTiles[] = {
    {TileType::Red, TileType::Green, TileType::Placed},
    {TileType::Wall_Red_Left, TileType::Wall_Green_Left, TileType::Wall_Placed_Left},
    {TileType::Wall_Red_Right, TileType::Wall_Green_Right, TileType::Wall_Placed_Right},
};

// The enum's value is the index, so a new `Surface` needs its row at the same place in the table.
const SurfaceTiles& TilesFor(Surface surface) {
  return kSurfaceTiles[static_cast<int>(surface)];
}

// Compares with the tiles of all three surfaces, so callers need not know whether a tile was drawn
// for the floor or for a wall.
bool IsOfKind(const SpritePtr& tile, TileType SurfaceTiles::*kind) {
  return std::ranges::any_of(kSurfaceTiles,
                             [&](const SurfaceTiles& tiles) { return tile == Tile(tiles.*kind); });
}

}  // namespace

RoomSize CurrentRoomSize() {
  const Ref<UserDataManager> user = UserDataManager::Instance();
  return {user->FloorLength(), user->FloorWidth(), user->WallHeight()};
}

// For example (1, -2) is on the right wall and (-2, 1) on the left, while (2, 2) gives
// `otherwise`.
WallDirection WallOf(Cell cell, WallDirection otherwise) {
  if (cell.x == cell.y) return otherwise;
  return cell.x > cell.y ? WallDirection::Right : WallDirection::Left;
}

Footprint FootprintOf(const UserFurnitureOOP& piece, Cell cell) {
  const FurniturePtr entry = piece.FurnData();
  Surface surface = Surface::Ground;
  if (Utils::CheckLayerBelongWallLayer(entry->layer)) {
    // The wall follows from the cell asked about, not from the recorded direction, which decides
    // only between the walls.
    const bool onRight = WallOf(cell, piece.wallDirection) == WallDirection::Right;
    surface = onRight ? Surface::RightWall : Surface::LeftWall;
  }
  return {surface, cell, DataSize(entry->size, surface, piece.currentRotation)};
}

bool IsMovable(FurnitureLayer layer) {
  return Utils::CheckLayerBelongFurnitureLayer(layer) || Utils::CheckLayerBelongFloorLayer(layer) ||
         Utils::CheckLayerBelongMatLayer(layer);
}

bool CheckCoordinatesBelongToBuildArea(FurnitureLayer layer, Cell cell) {
  const RoomSize room = CurrentRoomSize();
  return Utils::CheckLayerBelongWallLayer(layer) ? room.WallContains(cell)
                                                 : room.FloorContains(cell);
}

bool CheckPositionBelongAnyArea(Cell cell) {
  const RoomSize room = CurrentRoomSize();
  return room.FloorContains(cell) || room.WallContains(cell);
}

TileBlock GetTilesBlock(const Footprint& area, const Tilemap& tilemap) {
  TileBlock tiles;
  for (const Cell cell : area.Cells()) tiles.push_back(tilemap.GetTile(cell));
  return tiles;
}

void SetTilesBlock(const Footprint& area, Tilemap& tilemap, const TileBlock& tiles) {
  const std::vector<Cell> cells = area.Cells();
  // `at` throws if the block is shorter than the footprint; surplus tiles are ignored.
  for (std::size_t i = 0; i < cells.size(); ++i) tilemap.SetTile(cells[i], tiles.at(i));
}

void FillTiles(TileBlock& tiles, TileType type) {
  std::ranges::fill(tiles, Tile(type));
}

void MarkPlaced(const Footprint& area, Tilemap& occupancy) {
  TileBlock tiles(area.Cells().size());
  FillTiles(tiles, TilesFor(area.surface).placed);
  SetTilesBlock(area, occupancy, tiles);
}

TileBlock DrawTileForBuildingInTilemap(const TileBlock& baseTiles, const Footprint& area,
                                       FurnitureLayer layer, Tilemap& tilemap) {
  const SurfaceTiles& kinds = TilesFor(area.surface);
  const std::vector<Cell> cells = area.Cells();
  TileBlock result;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // A cell must pass both tests. On a floor 8 long, a free cell at x = -7 can be green, but x =
    // -8 is red even when nothing stands there.
    const bool isFree = !IsOfKind(baseTiles.at(i), &SurfaceTiles::placed) &&
                        CheckCoordinatesBelongToBuildArea(layer, cells[i]);
    result.push_back(Tile(isFree ? kinds.green : kinds.red));
  }
  SetTilesBlock(area, tilemap, result);
  return result;
}

bool CheckTileIsAvailableTile(const SpritePtr& tile) {
  return IsOfKind(tile, &SurfaceTiles::green);
}

}  // namespace lunora::home
