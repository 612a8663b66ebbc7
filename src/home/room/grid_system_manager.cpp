/*
 * Draws the current room from the player's record onto tilemaps and into containers of pooled
 * Interior objects. InitRoom rebuilds everything in layers: base, walls, paint, floors, mats,
 * furniture. The loaders take their pieces from PlacedPieces, and floors, mats and furniture go
 * through Occupy, which marks the cells and spawns the picture. SortingLayer then settles which
 * furniture covers which. Each loader clears its own tilemaps or container first, so that a
 * rebuild leaves nothing behind.
 */
#include "home/room/grid_system_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/pool.h"
#include "foundation/frame/sorting_layers.h"
#include "foundation/player/stash_utils.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/util/utils.h"
#include "home/room/expansion_preview.h"
#include "home/room/room_keeping.h"
#include "home/room/room_sorting.h"
#include "home/room/tile_table.h"

namespace lunora::home {
namespace {

/// The order of the backmost ground furniture. Wall furniture goes just behind it.
constexpr int kFirstFurnitureOrder = 100;

// Position, data and flip are set at every spawn, since a pooled object may still carry those of
// an earlier piece.
Interior& SpawnInterior(const UserFurniturePtr& piece, Cell cell, GameObject& container) {
  Interior& interior = *Pool::Spawn<Interior>(Interior::kTemplatePath, container);
  interior.Object().SetWorldPosition(kRoomGrid.CellToWorld(cell));
  interior.SetupData(piece);
  interior.FlipSuitableWall(cell);
  return interior;
}

void SetTiles(Tilemap& tilemap, const std::vector<TileAt>& tiles) {
  for (const TileAt& tile : tiles) tilemap.SetTile(tile.cell, Tile(tile.type));
}

}  // namespace

void GridSystemManager::InitRoom() {
  // Comes first because the loaders below read the same record and must see its final state.
  StorePiecesOutsideTheirRooms(UserDataManager::Instance()->UserData);
  ClearTempAndFurnTilemap();
  InitGroundBase();
  InitWall();
  LoadWallPaint();
  LoadGroundFloors();
  LoadGroundMats();
  LoadFurnitures();
  // Pictures may arrive while a piece is being carried, and its footprint has just been wiped.
  if (tempInterior) FollowBuilding();
  // Raised last, so that listeners find the room complete, with the footprint of a carried piece
  // included.
  roomBuilt(CurrentRoomSize());
}

void GridSystemManager::ClearTempAndFurnTilemap() {
  ClearTempArea();
  furGroundTilemap->ClearAllTiles();
  furWallLeftTilemap->ClearAllTiles();
  furWallRightTilemap->ClearAllTiles();
}

void GridSystemManager::InitGroundBase() {
  const RoomSize room = CurrentRoomSize();
  groundBaseTilemap->ClearAllTiles();
  // The back corner is cell (0, 0) and the floor runs towards the negative: a length of 6 covers x
  // from 0 to -5.
  for (int x = 0; x > -room.length; --x) {
    for (int y = 0; y > -room.width; --y) {
      groundBaseTilemap->SetTile({x, y, 0}, Tile(TileType::Ground_Base));
    }
  }
}

void GridSystemManager::InitWall() {
  wallBaseTilemap->ClearAllTiles();
  // The walls stand one cell behind the floor, the left one along y = 1 and the right one along x
  // = 1, with the same offsets on both.
  for (const int offset : CurrentRoomSize().WallPieceOffsets()) {
    wallBaseTilemap->SetTile({offset, 1, 0}, Tile(TileType::Wall_Base_Left));
    wallBaseTilemap->SetTile({1, offset, 0}, Tile(TileType::Wall_Base_Right));
  }
}

void GridSystemManager::LoadWallPaint() {
  Pool::DespawnChildren(*WallPaintContainer);
  const std::vector<UserFurniturePtr> pieces = PlacedPieces();
  const auto paint = std::ranges::find(pieces, FurnitureLayer::WallPaint,
                                       [](const auto& piece) { return piece->FurnData()->layer; });
  // The first wall paint in the player's list is the one used. With none, or while its picture is
  // missing, the walls stay bare.
  if (paint == pieces.end() || !Interior::HasPicture(**paint)) return;

  // One paint record is spawned once for each wall piece on both walls. It marks no cells, so it
  // does not block wall furniture.
  for (const int offset : CurrentRoomSize().WallPieceOffsets()) {
    for (const Cell cell : {Cell(offset, 1, 0), Cell(1, offset, 0)}) {
      SpawnInterior(*paint, cell, *WallPaintContainer).spriteFurniture->sorting =
          RoomSorting::kWallPaint;
    }
  }
}

void GridSystemManager::LoadGroundFloors() {
  groundFloorBrickTilemap->ClearAllTiles();
  Pool::DespawnChildren(*GroundFloorContainer);
  for (const UserFurniturePtr& piece : PlacedPieces()) {
    if (Utils::CheckLayerBelongFloorLayer(piece->FurnData()->layer)) LoadFloorByData(piece);
  }
}

void GridSystemManager::LoadGroundMats() {
  matGroundTilemap->ClearAllTiles();
  Pool::DespawnChildren(*GroundMatContainer);
  for (const UserFurniturePtr& piece : PlacedPieces()) {
    if (Utils::CheckLayerBelongMatLayer(piece->FurnData()->layer)) LoadMatByData(piece);
  }
}

void GridSystemManager::LoadFurnitures() {
  ClearTempAndFurnTilemap();
  Pool::DespawnChildren(*FurnituresContainer);
  // The map points at the objects that have just gone back to the pool, so it must be emptied with
  // them.
  listFurnitureSpawned.clear();
  for (const UserFurniturePtr& piece : PlacedPieces()) LoadFurnituresByData(piece);
  // Needs the whole set spawned, because the order of a piece depends on the others.
  SortingLayer();
}

void GridSystemManager::LoadFloorByData(const UserFurniturePtr& piece) {
  Interior* shown = Occupy(piece, *GroundFloorContainer);
  if (!shown) return;
  shown->SetSortingLayer(SortingLayer::FloorGround);
  shown->SetSpriteSortingLayer(0);
}

void GridSystemManager::LoadMatByData(const UserFurniturePtr& piece) {
  Interior* shown = Occupy(piece, *GroundMatContainer);
  if (!shown) return;
  // Squaring removes the sign of the negative cells, so mats nearer the front draw later: (-1, -1,
  // 0) gives 2 and (-3, -2, 0) gives 13.
  const Cell squares = piece->position * piece->position;
  shown->SetSortingLayer(SortingLayer::MatGround);
  shown->SetSpriteSortingLayer(squares.x + squares.y + squares.z);
}

void GridSystemManager::LoadFurnituresByData(const UserFurniturePtr& piece) {
  const FurniturePtr entry = piece->FurnData();
  if (!entry || !Utils::CheckLayerBelongFurnitureLayer(entry->layer)) return;
  // Checked before Occupy, so a second record with the same id marks no cells and spawns nothing;
  // the first in the list stays.
  if (listFurnitureSpawned.contains(piece->idUserFurn)) {
    Log::Error("ERROR : GameConfig Data : {} is in the room twice",
               StashUtils::HideDeviceId(piece->idUserFurn));
    return;
  }

  Interior* shown = Occupy(piece, *FurnituresContainer);
  if (!shown) return;
  listFurnitureSpawned[piece->idUserFurn] = shown;
  shown->SetSortingLayer(SortingLayer::Furnitures);
  shown->SetSpriteSortingLayer(Utils::CalcSortingLayer(piece->position));
}

Tilemap& GridSystemManager::GetTilemapFromLayer(FurnitureLayer layer, Cell cell) const {
  switch (layer) {
    case FurnitureLayer::GroundFloor:
      return *groundFloorBrickTilemap;
    case FurnitureLayer::GroundMat:
      return *matGroundTilemap;
    case FurnitureLayer::WallFurniture:
      // Left wall cells look like (-3, 1) and right wall cells like (1, -3). A row up adds one to
      // both coordinates, so the comparison holds at any height.
      return cell.x > cell.y ? *furWallRightTilemap : *furWallLeftTilemap;
    default:
      return *furGroundTilemap;
  }
}

void GridSystemManager::Expand() {
  // Computed from the room as it now is; the preview stays on its four tilemaps until ExitExpand
  // clears them.
  const ExpansionPreview preview(CurrentRoomSize());
  SetTiles(*expandLeft, preview.left);
  SetTiles(*expandRight, preview.right);
  SetTiles(*expandUnderneathWall, preview.underneathWall);
  SetTiles(*expandUnderneathGround, preview.underneathGround);
}

void GridSystemManager::ExitExpand() {
  for (const auto& tilemap :
       {expandLeft, expandRight, expandUnderneathWall, expandUnderneathGround}) {
    tilemap->ClearAllTiles();
  }
}

std::vector<UserFurniturePtr> GridSystemManager::PlacedPieces() const {
  const Ref<UserDataManager> user = UserDataManager::Instance();
  std::vector<UserFurniturePtr> pieces;
  for (const UserFurniturePtr& piece : user->UserData.listFurniture) {
    if (!piece->isPlaced || piece->placedInChapter != user->CurrentChapter()) continue;
    // The piece in hand is left out, so that its old cells are free to be used again and it is not
    // drawn twice.
    if (tempInterior && tempInterior->UserInteriorData->idUserFurn == piece->idUserFurn) continue;
    // Drops records without a catalogue entry, which lets the loaders use FurnData() without
    // testing it.
    if (piece->FurnData()) pieces.push_back(piece);
  }
  return pieces;
}

// Returns null for a piece that is not placed, which marks nothing, and for one without a picture,
// whose cells are marked all the same. Callers must test the result before they set a sorting
// order. The furniture of the second kind appears on the next rebuild.
Interior* GridSystemManager::Occupy(const UserFurniturePtr& piece, GameObject& container) {
  if (!piece->isPlaced) return nullptr;
  const Footprint area = FootprintOf(*piece, piece->position);
  MarkPlaced(area, GetTilemapFromLayer(piece->FurnData()->layer, piece->position));
  SpawnPositionText(area);
  return Interior::HasPicture(*piece) ? &SpawnInterior(piece, piece->position, container) : nullptr;
}

void GridSystemManager::SortingLayer() {
  std::vector<Sorting*> sortings;
  std::vector<DepthBox> boxes;
  // The container's children, unlike the map, are in the order of the player's list.
  for (const GameObject* object : FurnituresContainer->Children()) {
    const Interior* shown = object->Get<Interior>();
    Sorting& sorting = *shown->spriteFurniture->sorting;
    // Everything starts at 99. Wall pieces keep that, and ground pieces are raised from it below
    // when there are at least two.
    sorting.order = kFirstFurnitureOrder - 1;
    if (shown->Layer() != FurnitureLayer::GroundFurniture) continue;
    // A lone ground piece shares its order with the wall pieces, and must still cover them.
    if (boxes.empty()) shown->Object().MoveToFront();
    // Both lists grow together, so an index into boxes also finds the matching sorting.
    sortings.push_back(&sorting);
    boxes.push_back({shown->DistanceToTheLeft(), shown->DistanceToTheRight()});
  }
  int order = kFirstFurnitureOrder;
  // If three pieces come back as 2, 0, 1, they get the orders 100, 101 and 102 in that sequence.
  // For a single box the result is empty, so that piece stays at 99.
  for (const int index : BackToFront(boxes)) sortings[index]->order = order++;
}

}  // namespace lunora::home
