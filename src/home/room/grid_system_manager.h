#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/signal.h"
#include "engine/grid/tilemap.h"
#include "foundation/frame/singleton.h"
#include "home/room/interior.h"
#include "home/room/placement.h"

namespace lunora::home {

/// The current chapter's room on its isometric grid. It draws the floor, the walls and the placed
/// furniture, and knows which cells each layer has taken (grid_system_manager.cpp); and it carries
/// the one temporary furniture that the player is moving (temp_furniture.cpp).
class GridSystemManager : public Singleton<GridSystemManager> {
 public:
  /// For debugging: labels the cells of each footprint with their coordinates.
  bool isShowCorrdinates = false;
  /// A finger is moving the temporary furniture.
  bool isDragging = false;
  bool IsAllowMoveTempFurn = false;
  bool isAddOffsetPositionToTempFurn = true;

  Ref<Tilemap> groundBaseTilemap, wallBaseTilemap;
  /// The cells that are taken, for each layer.
  Ref<Tilemap> groundFloorBrickTilemap, matGroundTilemap, furGroundTilemap;
  Ref<Tilemap> furWallLeftTilemap, furWallRightTilemap;
  /// The green and red cells under the temporary furniture.
  Ref<Tilemap> tempDecorTilemap;
  Ref<Tilemap> expandLeft, expandRight, expandUnderneathWall, expandUnderneathGround;
  Ref<GameObject> WallPaintContainer, GroundFloorContainer, GroundMatContainer;
  Ref<GameObject> FurnituresContainer, PositionTextContentTransform;

  /// The object that shows the temporary furniture, and the same while it is in use.
  Ref<Interior> tempInteriorPrefab;
  Ref<Interior> tempInterior;
  /// The wall and ground furniture that is shown, by `idUserFurn`.
  std::unordered_map<std::string, Ref<Interior>> listFurnitureSpawned;

  /// The room has been built, at this size.
  Signal<RoomSize> roomBuilt;
  /// The temporary furniture has moved or turned; tells whether it can be put down there.
  Signal<bool> footprintTested;
  /// The player pressed the key that puts it down.
  Signal<> confirmKeyPressed;

  void InitRoom();
  void InitGroundBase();
  void InitWall();
  void LoadWallPaint();
  /// Each redraws one layer, without the temporary furniture.
  void LoadGroundFloors();
  void LoadGroundMats();
  void LoadFurnitures();
  /// Each shows one placed piece, if its picture has arrived, and marks its cells as taken.
  void LoadFloorByData(const UserFurniturePtr& piece);
  void LoadMatByData(const UserFurniturePtr& piece);
  void LoadFurnituresByData(const UserFurniturePtr& piece);
  Tilemap& GetTilemapFromLayer(FurnitureLayer layer, Cell cell) const;
  void ClearTempAndFurnTilemap();

  void StartAdjustTempFurniture(const UserFurniturePtr& piece);
  /// Lets the finger that is already down drag the temporary furniture, once it leaves its cell.
  void DragWithPointer();
  /// Tests and draws the footprint of the temporary furniture where it is now.
  void FollowBuilding();
  bool CanTakeTempArea() const;
  /// False when there is no temporary furniture, or its cells are not free.
  bool PlaceTempFurniture();
  void ExitBuildTempFurniture();
  void ClearTempArea();

  /// For debugging: labels a cell with its coordinates, whatever `isShowCorrdinates` says.
  void SpawnSignInPosition(Cell cell, Vec2 offset = Vec2(0)) const;

  /// Draws and clears the preview of an expansion.
  void Expand();
  void ExitExpand();

 private:
  void Update() override;
  Routine DelayAllowMoveTempFurn();
  void ShowTakenCells(const Tilemap* occupancy);

  /// The pieces of this room that are in the catalogue, but for the temporary furniture.
  std::vector<UserFurniturePtr> PlacedPieces() const;
  /// Null when the piece is not placed, or its picture has not arrived.
  Interior* Occupy(const UserFurniturePtr& piece, GameObject& container);
  /// Gives the shown furniture its draw order.
  void SortingLayer();
  void SpawnPositionText(const Footprint& area) const;

  /// The cell that the finger was last over.
  Cell prevPos_{0};
  TileBlock tempTileResultArr_;
};

/// Adds the room: its manager, tilemaps and containers.
GridSystemManager& BuildRoomGrid(GameObject& scene);

}  // namespace lunora::home
