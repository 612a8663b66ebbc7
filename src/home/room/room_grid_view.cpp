/*
 * Builds the room's objects and hands its tilemaps and containers to the `GridSystemManager`,
 * which it returns. Tilemaps that record taken cells start disabled, while those for the footprint
 * and the expansion preview are left enabled. The trim depends on the room's size, so it is drawn
 * when `roomBuilt` is signalled. The debugging labels for cells are made here too.
 */
#include <fmt/format.h>

#include "foundation/kit/kit.h"
#include "foundation/kit/style.h"
#include "home/room/grid_system_manager.h"
#include "home/room/room_sorting.h"
#include "home/room/room_trim.h"

namespace lunora::home {
namespace {

Tilemap& AddOccupancy(GameObject& room, std::string name) {
  Tilemap& tilemap = AddTilemap(room, std::move(name), RoomSorting::kTakenCells);
  tilemap.SetEnabled(false);
  return tilemap;
}

void AddExpansionPreview(GameObject& room, GridSystemManager& grid) {
  GameObject& ghost = room.AddChild("Expansion ghost");
  ghost.opacity = 0.75f;
  grid.expandUnderneathGround =
      AddTilemap(ghost, "expandUnderneathGround", RoomSorting::kExpansionGhost);
  grid.expandUnderneathWall =
      AddTilemap(ghost, "expandUnderneathWall", RoomSorting::kExpansionGhost);
  GameObject& band = room.AddChild("Expansion band");
  band.opacity = 0.6f;
  grid.expandLeft = AddTilemap(band, "expandLeft", RoomSorting::kExpansionBand);
  grid.expandRight = AddTilemap(band, "expandRight", RoomSorting::kExpansionBand);
}

}  // namespace

void GridSystemManager::SpawnPositionText(const Footprint& area) const {
  if (!isShowCorrdinates) return;
  for (const Cell cell : area.Cells()) SpawnSignInPosition(cell, {0.05f, 0.3f});
}

// Each call adds another label, and none is removed here, so labelling a cell twice stacks two of
// them.
void GridSystemManager::SpawnSignInPosition(Cell cell, Vec2 offset) const {
  Label& label =
      Kit::Text(*PositionTextContentTransform, "PositionText", fmt::format("{}:{}", cell.x, cell.y),
                Place::At(kRoomGrid.CellCenter(cell) + offset), Lettering::Outlined(30));
  // Brings the lettering's 30 down to 0.24, which fits a cell 0.5 high.
  label.Object().scale = Vec2(0.008f);
  label.sorting = RoomSorting::kPickupArrow;
}

GridSystemManager& BuildRoomGrid(GameObject& scene) {
  GameObject& room = scene.AddChild("Room");
  auto& grid = room.Add<GridSystemManager>();
  // A lifted picture would seem to stand on other cells than the green ones.
  grid.isAddOffsetPositionToTempFurn = false;
  grid.groundBaseTilemap = AddTilemap(room, "groundBaseTilemap", RoomSorting::kGroundBase);
  grid.wallBaseTilemap = AddTilemap(room, "wallBaseTilemap", RoomSorting::kWallBase);
  grid.groundFloorBrickTilemap = AddOccupancy(room, "groundFloorBrickTilemap");
  grid.matGroundTilemap = AddOccupancy(room, "matGroundTilemap");
  grid.furGroundTilemap = AddOccupancy(room, "furGroundTilemap");
  grid.furWallLeftTilemap = AddOccupancy(room, "furWallLeftTilemap");
  grid.furWallRightTilemap = AddOccupancy(room, "furWallRightTilemap");
  grid.tempDecorTilemap = AddTilemap(room, "tempDecorTilemap", RoomSorting::kFootprint);
  AddExpansionPreview(room, grid);

  grid.WallPaintContainer = room.AddChild("WallPaintContainer");
  grid.GroundFloorContainer = room.AddChild("GroundFloorContainer");
  grid.GroundMatContainer = room.AddChild("GroundMatContainer");
  grid.FurnituresContainer = room.AddChild("FurnituresContainer", Place::At(kDrawOrderRoot));
  grid.PositionTextContentTransform = room.AddChild("PositionTextContentTransform");

  GameObject& temp = room.AddChild("tempInteriorPrefab");
  // Switched off before the `Interior` is added, so it stays hidden until `SetupData` activates
  // it.
  temp.SetActive(false);
  BuildInterior(temp);
  grid.tempInteriorPrefab = temp.Get<Interior>();

  // The capture's initialiser runs once, when the handler is made. There is therefore a single
  // "Trim" object, and every signal passes that same one to `BuildRoomTrim`.
  grid.roomBuilt.Connect(
      room, [&trim = room.AddChild("Trim")](RoomSize size) { BuildRoomTrim(trim, size); });
  return grid;
}

}  // namespace lunora::home
